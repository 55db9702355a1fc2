#pragma once
// The picture box: a container with its own colour, border and enabled flag.
#include "geometry.h"

#include <QFrame>

namespace vp {

// A container (picture box or frame). Its enabled flag is its own: a disabled container passes
// no clicks to what it holds and does not grey it.
class Picture : public QFrame {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent = nullptr, Colour back = syscolour::ButtonFace);
    void setBackColour(Colour c);
    Colour backColour() const { return back_; }
    void setBorder(bool on);
    void setEnabledFlag(bool on);
    bool enabledFlag() const { return enabled_; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    Colour back_ = syscolour::ButtonFace;
    bool enabled_ = true;
    QWidget* blocker_ = nullptr; // eats input while the container is disabled
};

} // namespace vp
