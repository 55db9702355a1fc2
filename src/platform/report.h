#pragma once
// The two ways a procedure survives a failing step: report it and go on, or skip it silently.
// Each helper runs one step; a procedure is a sequence of guarded steps. No error escapes into
// Qt's event loop through these.
#include "span.h"

#include <QString>
#include <functional>

namespace vp {

class VError;

// Builds "<number> - <description>.  Click OK to continue.", stores it in `errText`, and shows it
// in a critical box titled `title`.
void dispErrMsg(const QString& title, QString& errText, int number, const QString& description);

// Reports one failure: a plain error (the store's refusal, a date that forms no date) as its own
// sentence, any other as dispErrMsg does; within one user action nothing more is shown after a
// plain message.
void reportError(const QString& title, QString& errText, const VError& e);

// While one lives, a refusal no wait will mend (see isLastingRefusal) is not told: the action
// that holds it asks the interviewer about it once, in its own words.
class LastingRefusalsUntold : Span {
public:
    LastingRefusalsUntold();
    ~LastingRefusalsUntold();

private:
    bool before_;
};

// Runs `step`; on failure reports it under `title` (text kept in `errText`). Returns true when
// the step succeeded.
bool reportStep(const QString& title, QString& errText, const std::function<void()>& step);

// Runs `step`; a failure is passed over without a word. Returns true when the step succeeded.
bool skipStep(const std::function<void()>& step);

// Last line of defence for event handlers whose procedures have no handler of their own:
// reports whatever escapes under `title` and abandons the event.
void guardEvent(const QString& title, const std::function<void()>& handler);

} // namespace vp
