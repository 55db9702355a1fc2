#include "report.h"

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
        onError(e.number(), e.description());
    } catch (const std::exception& e) {
        onError(err::DatabaseEngine, QString::fromUtf8(e.what()));
    }
    return false;
}
} // namespace

bool reportStep(const QString& title, QString& errText, const std::function<void()>& step)
{
    return runGuarded(step, [&](int n, const QString& d) { dispErrMsg(title, errText, n, d); });
}

bool skipStep(const std::function<void()>& step)
{
    return runGuarded(step, [](int, const QString&) {});
}

void guardEvent(const QString& title, const std::function<void()>& handler)
{
    QString text;
    reportStep(title, text, handler);
}

} // namespace vp
