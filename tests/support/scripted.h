#pragma once
// Scripted stand-ins for the message boxes and the clock.
#include "platform/services.h"
#include "qt_print.h"

#include <deque>
#include <vector>

namespace vt {

struct ShownBox {
    QString text;
    QString title;
    vp::MsgButtons buttons;
    vp::MsgIcon icon;
    bool waitCursor; // the wait cursor was showing while the box was up
};

// Records every box and answers from a queue (Yes, the default button, when the queue is empty).
class ScriptedMessages : public vp::MessageBoxes {
public:
    vp::MsgAnswer show(const QString& text, const QString& title, vp::MsgButtons buttons, vp::MsgIcon icon) override;
    std::vector<ShownBox> shown;
    std::deque<vp::MsgAnswer> answers;
};

class FixedClock : public vp::Clock {
public:
    explicit FixedClock(QDateTime t) : t_(std::move(t)) {}
    QDateTime now() const override { return t_; }
    void set(QDateTime t) { t_ = std::move(t); }

private:
    QDateTime t_;
};

// Installs a scripted box and a fixed clock for one test, and puts the real ones back after.
class ScriptedServices {
public:
    ScriptedServices();
    ~ScriptedServices();
    ScriptedMessages& boxes() { return *boxes_; }
    FixedClock& clock() { return *clock_; }

private:
    ScriptedMessages* boxes_;
    FixedClock* clock_;
    std::unique_ptr<vp::MessageBoxes> oldBoxes_;
    std::unique_ptr<vp::Clock> oldClock_;
};

} // namespace vt
