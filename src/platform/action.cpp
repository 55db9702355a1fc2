/*
 * Keeps one process-wide state for the current user action: its nesting depth, the first store
 * refusal it met, whether it has shown a plain message, and an end hook. UserAction's constructor
 * and destructor count the depth. Only the outermost one clears the state when the action begins,
 * and only the outermost one runs the hook and forgets the state when it ends. The refusal and
 * report queries take effect only while the depth is above zero.
 */
#include "action.h"

#include <sqlite3.h>

namespace vp {

namespace {
struct ActionState {
    int depth = 0;
    std::optional<VError> refusal;
    bool plainShown = false;
    std::function<void()> endHook;
};

ActionState& state()
{
    static ActionState s;
    return s;
}
} // namespace

UserAction::UserAction()
{
    ActionState& s = state();
    // Only the outermost action clears what an earlier action left behind.
    if (s.depth++ == 0) {
        s.refusal.reset();
        s.plainShown = false;
    }
}

UserAction::~UserAction()
{
    ActionState& s = state();
    if (s.depth != 1) {
        --s.depth;
        return;
    }
    // The end hook still belongs to this action: what it reports counts against its one message.
    if (s.endHook) {
        try {
            // Anything the hook throws is swallowed, since a destructor must not throw.
            s.endHook();
        } catch (...) {}
    }
    s.depth = 0;
    s.refusal.reset();
    s.plainShown = false;
}

bool inUserAction() { return state().depth > 0; }

bool isStoreRefusal(int sqliteCode)
{
    // Masking with 0xff turns an extended result code into its primary one, so SQLITE_IOERR_READ
    // counts as SQLITE_IOERR.
    switch (sqliteCode & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_READONLY:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_PERM:
        return true;
    default:
        return false;
    }
}

void noteRefusal(const VError& e)
{
    ActionState& s = state();
    // Only the first refusal is kept; later ones in the same action are dropped.
    if (s.depth > 0 && !s.refusal) s.refusal = e;
}

void throwIfRefused()
{
    const ActionState& s = state();
    if (s.depth > 0 && s.refusal) throw *s.refusal;
}

bool refusedInAction() { return state().depth > 0 && state().refusal.has_value(); }

int refusalCodeInAction()
{
    if (!refusedInAction()) return 0;
    // Subtracting err::DatabaseEngine from the kept error's number gives back the engine's code.
    return state().refusal->number() - err::DatabaseEngine;
}

bool isLastingRefusal(int sqliteCode)
{
    switch (sqliteCode & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return true;
    default:
        return false;
    }
}

bool mayReport() { return !(state().depth > 0 && state().plainShown); }

void notePlainReport()
{
    if (state().depth > 0) state().plainShown = true;
}

void setActionEndHook(std::function<void()> hook) { state().endHook = std::move(hook); }

} // namespace vp
