#include "label.h"

#include "action.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

namespace vp {

Label::Label(QWidget* parent, Colour back, Colour fore) : QLabel(parent), back_(back), fore_(fore)
{
    setAutoFillBackground(true);
    setMouseTracking(true);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    applyPalette();
}

void Label::setCaption(const QString& c)
{
    caption_ = c;
    setText(c); // an "&" marks an access key and is not shown, as with buttons
}

void Label::setBackColour(Colour c)
{
    if (back_ == c) return; // the palette has it already
    back_ = c;
    applyPalette();
}

void Label::setForeColour(Colour c)
{
    if (fore_ == c) return;
    fore_ = c;
    applyPalette();
}

void Label::setTransparent(bool on)
{
    transparent_ = on;
    setAutoFillBackground(!on);
}

void Label::setBorder(bool on) { setFrameStyle(on ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame); }

void Label::setAlign(Align a) { setAlignment(horizontalOf(a) | Qt::AlignTop); }

void Label::applyPalette() { setPalette(colouredPalette(this, back_, fore_)); }

bool Label::plainCaption() const
{
    const QString& t = text();
    const Qt::Alignment h = alignment() & Qt::AlignHorizontal_Mask;
    return !t.isEmpty() && wordWrap() && (alignment() & Qt::AlignVertical_Mask) == Qt::AlignTop && margin() == 0 &&
        indent() < 0 && (h == Qt::AlignLeft || h == Qt::AlignHCenter || h == Qt::AlignRight) &&
        textFormat() != Qt::RichText && !(textFormat() == Qt::AutoText && Qt::mightBeRichText(t)) &&
        !t.isRightToLeft() &&
        !(textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable));
}

void Label::paintCaption(QPainter& p)
{
    drawFrame(&p);
    // Where QLabel puts the text: inside the frame, indented half an "x" when framed.
    const Qt::Alignment h = alignment() & Qt::AlignHorizontal_Mask;
    QRect r = contentsRect();
    if (frameWidth() > 0) {
        const int m = fontMetrics().horizontalAdvance(u'x') / 2;
        if (h == Qt::AlignLeft) r.setLeft(r.left() + m);
        if (h == Qt::AlignRight) r.setRight(r.right() - m);
        r.setTop(r.top() + m);
    }
    QStyleOption opt;
    opt.initFrom(this);
    p.setPen(QPen(opt.palette.brush(foregroundRole()), p.pen().widthF()));
    p.setFont(font());
    laid_.draw(p, r, text(), h, font());
}

void Label::paintEvent(QPaintEvent* e)
{
    // A page's text is mostly its labels, painted again whenever the page is shown. A plain
    // caption on its own solid colour keeps its pixels; on a see-through label it keeps its
    // layout. Anything else is QLabel's own to paint.
    if (!plainCaption()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    const QBrush& back = palette().brush(backgroundRole());
    if (!autoFillBackground() || back.style() != Qt::SolidPattern || !back.isOpaque()) {
        paintCaption(p);
        return;
    }
    const Shot now{text(),       size(),      devicePixelRatioF(), palette().cacheKey(), font(),
                   frameStyle(), alignment(), isEnabled(),         isActiveWindow()};
    if (!(shotOf_ == now)) {
        shotOf_ = now;
        shot_ = QPixmap(size() * now.ratio);
        shot_.setDevicePixelRatio(now.ratio);
        shot_.fill(back.color());
        QPainter on(&shot_);
        paintCaption(on);
    }
    p.drawPixmap(0, 0, shot_);
}

void Label::mouseMoveEvent(QMouseEvent* e)
{
    emit mouseMoved();
    QLabel::mouseMoveEvent(e);
}

void Label::mousePressEvent(QMouseEvent* e)
{
    UserAction action;
    if (e->button() == Qt::LeftButton) emit clicked();
    // A click on a label is the label's, not its container's.
    e->accept();
}

} // namespace vp
