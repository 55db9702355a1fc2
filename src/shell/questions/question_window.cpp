#include "question_window.h"

#include <QGuiApplication>
#include <QScreen>

namespace vs {

QuestionWindow::QuestionWindow(Style style, const QString& name, const QString& caption, QSize clientTwips,
                               QWidget* owner)
    : QWidget(owner), form_(this)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    if (style == Style::FixedDialog) {
        // A dialog owned by the main window stays out of the task bar; no minimise or maximise.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                       Qt::MSWindowsFixedSizeDialogHint);
        setFixedSize(vp::twipsToPx(clientTwips.width()), vp::twipsToPx(clientTwips.height()));
    } else {
        setWindowFlags(Qt::Window);
        resize(vp::twipsToPx(clientTwips.width()), vp::twipsToPx(clientTwips.height()));
    }
    setWindowTitle(caption);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, vp::toQColor(vp::syscolour::TooltipBack));
    setPalette(p);
    centreOnScreen();
}

void QuestionWindow::centreOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect r(QPoint(), size());
    r.moveCenter(screen->availableGeometry().center());
    move(r.topLeft());
}

int QuestionWindow::outerHeight() const
{
    return outerTwips_ > 0 ? outerTwips_ : vp::pxToTwips(frameGeometry().height());
}

void QuestionWindow::setOuterHeight(int twips)
{
    outerTwips_ = twips;
    // The frame's share is known only once the window is on screen; before that it counts as 0.
    const int frame = frameGeometry().height() - height();
    resize(width(), std::max(0, vp::twipsToPx(twips) - frame));
}

} // namespace vs
