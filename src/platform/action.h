#pragma once
// One user action (a click, a command, a tab change, opening a case) meets the store's refusal
// at most once: the first refusal (the file locked, read-only, full, gone or damaged) is kept,
// every later step of the same action that would touch the file fails at once with it instead
// of waiting again, and the action shows at most one plain message.
#include "span.h"

#include "error.h"

#include <functional>
#include <optional>

namespace vp {

// Marks the span of one user action; actions nest, and only the outermost one begins and ends
// the action (what it met is forgotten when it ends).
class UserAction : Span {
public:
    UserAction();
    ~UserAction();
};

bool inUserAction();

// True for the store's refusals: busy or locked, read-only, disk full, I/O failure or file gone,
// damaged file.
bool isStoreRefusal(int sqliteCode);

// The database layer notes each refusal it meets and asks, before touching the file, whether
// the action already met one (then it is raised again and nothing waits).
void noteRefusal(const VError& e);
void throwIfRefused();
bool refusedInAction();
// The engine's code of the refusal the action met; 0 when none.
int refusalCodeInAction();
// True for the refusals no wait will mend while the program runs: a damaged, deleted or
// read-only file (a lock or a full disk may pass).
bool isLastingRefusal(int sqliteCode);

// The report layer asks before showing a plain message or an error report: false when the
// action has already shown a plain message.
bool mayReport();
void notePlainReport();

// Runs once when the outermost action ends (reports gathered during the action).
void setActionEndHook(std::function<void()> hook);

} // namespace vp
