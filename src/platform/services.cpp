/*
 * Supplies the Qt message box and the system clock behind the MessageBoxes and Clock interfaces,
 * plus the twelve-hour time and month/day/year date texts. Each service lives in a function-local
 * static slot that starts out holding the real implementation; messages() and clock() read the
 * slot, and setMessages or setClock swap a replacement in and hand the old one back.
 */
#include "services.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace vp {
namespace {

class QtMessageBoxes : public MessageBoxes {
public:
    MsgAnswer show(const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(title.isEmpty() ? kAppTitle : title);
        box.setText(text);
        // In the order of MsgIcon.
        constexpr QMessageBox::Icon kIcons[] = {QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Warning,
                                                QMessageBox::Critical};
        // The table is indexed by int(icon), so it must follow MsgIcon's order: None, Information,
        // Exclamation (shown as Warning), Critical.
        box.setIcon(kIcons[int(icon)]);
        if (buttons == MsgButtons::YesNo) {
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            // Any answer other than the Yes button, including closing the box, counts as No.
            return box.exec() == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
        }
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return MsgAnswer::Ok;
    }
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

std::unique_ptr<MessageBoxes>& boxesSlot()
{
    // Created on the first call, so the Qt boxes are in use until setMessages replaces them.
    static std::unique_ptr<MessageBoxes> s = std::make_unique<QtMessageBoxes>();
    return s;
}
std::unique_ptr<Clock>& clockSlot()
{
    static std::unique_ptr<Clock> s = std::make_unique<SystemClock>();
    return s;
}

QString amPm(const QTime& t) { return t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"); }
// Maps 0..23 to 1..12: hour 0 gives 12 (midnight, AM), 12 gives 12 (PM), 13 gives 1.
int hour12(const QTime& t)
{
    int h = t.hour() % 12;
    return h == 0 ? 12 : h;
}

} // namespace

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

MessageBoxes& messages() { return *boxesSlot(); }
Clock& clock() { return *clockSlot(); }

std::unique_ptr<MessageBoxes> setMessages(std::unique_ptr<MessageBoxes> boxes)
{
    // After the swap the slot holds the new service and `boxes` holds the previous one, which is
    // returned.
    std::swap(boxesSlot(), boxes);
    return boxes;
}

std::unique_ptr<Clock> setClock(std::unique_ptr<Clock> c)
{
    std::swap(clockSlot(), c);
    return c;
}

MsgAnswer msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title)
{
    return messages().show(text, title.isEmpty() ? kAppTitle : title, buttons, icon);
}

QString formatTimeAmPm(const QTime& t) { return QString::asprintf("%02d:%02d ", hour12(t), t.minute()) + amPm(t); }

QString formatTimeAmPmSeconds(const QTime& t)
{
    return QString::asprintf("%02d:%02d:%02d ", hour12(t), t.minute(), t.second()) + amPm(t);
}

QString formatShortDate(const QDate& d) { return QString::asprintf("%d/%d/%d", d.month(), d.day(), d.year()); }

} // namespace vp
