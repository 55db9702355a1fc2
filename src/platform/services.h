#pragma once
// Message boxes and the clock, behind interfaces so that tests can script them.
#include "span.h"

#include <QDateTime>
#include <QString>
#include <memory>

namespace vp {

enum class MsgButtons { Ok, YesNo };
enum class MsgIcon { None, Information, Exclamation, Critical };
enum class MsgAnswer { Ok, Yes, No };

// The program's title, shown on every box given no title of its own.
inline const QString kAppTitle = QStringLiteral("Vestorin");

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows a modal box and returns the answer. Yes is the default button of a Yes/No box.
    virtual MsgAnswer show(const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

MessageBoxes& messages();
Clock& clock();
// Replace the service; the previous one is returned so a test can put it back.
std::unique_ptr<MessageBoxes> setMessages(std::unique_ptr<MessageBoxes> boxes);
std::unique_ptr<Clock> setClock(std::unique_ptr<Clock> clock);

// Shows a box with the program's title when `title` is empty.
MsgAnswer msgBox(const QString& text, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
                 const QString& title = QString());

// Shows the wait cursor while it lives; the default cursor is back on every path out.
class WaitCursor : Span {
public:
    WaitCursor();
    ~WaitCursor();
};

// "hh:mm AMPM": "02:05 PM".
QString formatTimeAmPm(const QTime& t);
// "hh:mm:ss AMPM": "02:05:09 PM".
QString formatTimeAmPmSeconds(const QTime& t);
// The short date "ddddd": "3/7/1998", whatever the machine's locale.
QString formatShortDate(const QDate& d);

} // namespace vp
