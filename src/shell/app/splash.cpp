/*
 * Builds the fixed-size white splash dialog from labels placed in twips, centres it on the primary
 * screen each time it is shown, and hides it on the first timer tick. Because closeEvent ignores
 * every close, the timer is the only thing that hides it. The timer starts in the constructor, so
 * its 2.5 second interval counts from construction rather than from showing.
 */
#include "shell/app/splash.h"

#include "platform/controls.h"
#include "platform/geometry.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace vs {

namespace {
// Each label is transparent, black, unwrapped and in Times New Roman; its twips rectangle is
// relative to the given parent.
vp::Label* addLabel(QWidget* parent, const QString& name, const QString& text, QRect twips, double points, bool bold,
                    vp::Align align)
{
    auto* l = new vp::Label(parent);
    l->setObjectName(name);
    l->setCaption(text);
    l->setTransparent(true);
    l->setForeColour(0x000000);
    l->setAlign(align);
    l->setWordWrap(false);
    QFont f("Times New Roman");
    f.setPointSizeF(points);
    f.setBold(bold);
    l->setFont(f);
    vp::setTwipsRect(l, twips);
    return l;
}
} // namespace

Splash::Splash(QWidget* mainWindow) : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("frmRights");
    setWindowTitle("Vestorin");
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    // The grey band below starts at 2280 and is 1095 high, so it ends at 3375, flush with the
    // bottom edge.
    setFixedSize(vp::twipsToPx(6615), vp::twipsToPx(3375));

    addLabel(this, "Label2", "Vestorin", QRect(0, 240, 6615, 2055), 36, true, vp::Align::Centre);
    auto* band = new vp::Picture(this);
    band->setObjectName("Picture2");
    band->setBackColour(0xC0C0C0);
    vp::setTwipsRect(band, QRect(0, 2280, 6615, 1095));
    // These rectangles are relative to the band, not the dialog.
    addLabel(band, "Label4", "Contributors to Development:", QRect(0, 0, 2535, 255), 8.25, true, vp::Align::Left);
    addLabel(band, "Label3", "The Vestorin project team", QRect(120, 240, 6495, 495), 8.25, false, vp::Align::Left);
    addLabel(band, "Label1", "For use in survey interviews by trained interviewers.", QRect(0, 840, 6405, 255), 8.25,
             true, vp::Align::Left);

    timer_.setObjectName("Timer1");
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(2500);
    connect(&timer_, &QTimer::timeout, this, &Splash::Timer1_Timer);
    timer_.start();
}

void Splash::closeEvent(QCloseEvent* e) { e->ignore(); }

void Splash::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Moves the dialog so that its centre lands on the screen's centre; with no primary screen it
    // stays where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
}

void Splash::Timer1_Timer()
{
    // The timer is never stopped, so later ticks find the dialog hidden and do nothing.
    if (isVisible()) hide();
}

} // namespace vs
