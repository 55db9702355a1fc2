#include "report.h"

#include "action.h"
#include "error.h"
#include "services.h"

#include <exception>

namespace vp {

void dispErrMsg(const QString& title, QString& errText, int number, const QString& description)
{
    errText = QString::number(number) + " - " + description + ".  Click OK to continue.";
    messages().show(errText, title, MsgButtons::Ok, MsgIcon::Critical);
}

namespace {
template <class OnError>
bool runGuarded(const std::function<void()>& step, OnError onError)
{
    try {
        step();
        return true;
    } catch (const VError& e) {
        onError(e);
    } catch (const std::exception& e) {
        onError(VError(err::DatabaseEngine, QString::fromUtf8(e.what())));
    }
    return false;
}

bool isRefusal(const VError& e)
{
    return e.number() > err::DatabaseEngine && isStoreRefusal(e.number() - err::DatabaseEngine);
}

bool gLastingUntold = false;

// What the file no longer holds (a table, a column, a record another program deleted) is told,
// like the store's refusals, as news of the file rather than of the procedure that met it.
bool aboutTheFile(const VError& e)
{
    if (isRefusal(e)) return true;
    const int n = e.number();
    return e.plain() && (n == err::TableNotFound || n == err::ItemNotFound || n == err::RecordDeleted);
}
} // namespace

LastingRefusalsUntold::LastingRefusalsUntold() : before_(gLastingUntold) { gLastingUntold = true; }
LastingRefusalsUntold::~LastingRefusalsUntold() { gLastingUntold = before_; }

void reportError(const QString& title, QString& errText, const VError& e)
{
    // One action, one message: once the interviewer has been told in plain words, nothing more
    // of the same action is shown.
    if (!mayReport()) return;
    if (gLastingUntold && isRefusal(e) && isLastingRefusal(e.number() - err::DatabaseEngine)) return;
    if (!e.plain()) return dispErrMsg(title, errText, e.number(), e.description());
    errText = e.description();
    notePlainReport();
    // A refusal is about the file, not about the procedure that met it.
    messages().show(errText, aboutTheFile(e) ? kAppTitle : title, MsgButtons::Ok, MsgIcon::Critical);
}

bool reportStep(const QString& title, QString& errText, const std::function<void()>& step)
{
    return runGuarded(step, [&](const VError& e) { reportError(title, errText, e); });
}

bool skipStep(const std::function<void()>& step)
{
    return runGuarded(step, [](const VError&) {});
}

void guardEvent(const QString& title, const std::function<void()>& handler)
{
    QString text;
    reportStep(title, text, handler);
}

} // namespace vp
