/*
 * Records every message box, along with whether the wait cursor was up, and answers from the
 * queue. ScriptedServices installs these and keeps the services they replace, putting those back
 * in its destructor.
 */
#include "scripted.h"

#include <QApplication>
#include <QCursor>

namespace vt {

vp::MsgAnswer ScriptedMessages::show(const QString& text, const QString& title, vp::MsgButtons buttons,
                                     vp::MsgIcon icon)
{
    const QCursor* cursor = QApplication::overrideCursor();
    shown.push_back({text, title, buttons, icon, cursor && cursor->shape() == Qt::WaitCursor});
    // With the queue empty, a Yes/No box gets Yes and any other box gets Ok.
    if (answers.empty()) return buttons == vp::MsgButtons::YesNo ? vp::MsgAnswer::Yes : vp::MsgAnswer::Ok;
    const vp::MsgAnswer a = answers.front();
    answers.pop_front();
    return a;
}

ScriptedServices::ScriptedServices()
{
    auto b = std::make_unique<ScriptedMessages>();
    // The raw pointer is kept before ownership moves to the platform, so tests can still read the
    // boxes that were shown.
    boxes_ = b.get();
    oldBoxes_ = vp::setMessages(std::move(b));
    auto c = std::make_unique<FixedClock>(QDateTime(QDate(1998, 5, 12), QTime(14, 5, 9)));
    clock_ = c.get();
    oldClock_ = vp::setClock(std::move(c));
}

ScriptedServices::~ScriptedServices()
{
    vp::setMessages(std::move(oldBoxes_));
    vp::setClock(std::move(oldClock_));
}

} // namespace vt
