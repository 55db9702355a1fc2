#include "picture.h"

#include "action.h"

#include <QMouseEvent>

namespace vp {

namespace {

// Eats the mouse over a disabled container, so what it holds takes no clicks yet is not greyed.
class InputBlocker : public QWidget {
public:
    explicit InputBlocker(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
};

} // namespace

Picture::Picture(QWidget* parent, Colour back) : QFrame(parent)
{
    setAutoFillBackground(true);
    setBackColour(back);
}

void Picture::setBackColour(Colour c)
{
    back_ = c;
    setPalette(colouredPalette(this, c, std::nullopt));
}

void Picture::setBorder(bool on)
{
    setFrameStyle(on ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    placeChildrenAgain(this);
}

void Picture::setEnabledFlag(bool on)
{
    enabled_ = on;
    if (on) {
        if (blocker_) blocker_->hide();
        return;
    }
    if (!blocker_) blocker_ = new InputBlocker(this);
    blocker_->setGeometry(rect());
    blocker_->raise();
    blocker_->show();
}

void Picture::mousePressEvent(QMouseEvent* e)
{
    UserAction action;
    if (enabled_ && e->button() == Qt::LeftButton) emit clicked();
    // The click was this container's own; it does not climb to the containers around it.
    e->accept();
}

void Picture::resizeEvent(QResizeEvent* e)
{
    if (blocker_) blocker_->setGeometry(rect());
    QFrame::resizeEvent(e);
}

} // namespace vp
