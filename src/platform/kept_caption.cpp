#include "kept_caption.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace vp {

namespace {
bool hasControlChars(const QString& s)
{
    return std::any_of(s.begin(), s.end(), [](QChar ch) { return ch.unicode() < 0x20; });
}
} // namespace

void KeptCaption::draw(QPainter& p, const QRect& r, const QString& text, Qt::Alignment h, const QFont& font)
{
    if (!laidFor(text, r.width(), h, font)) {
        text_ = text;
        width_ = r.width();
        h_ = h;
        font_ = font;
        // A kept layout draws as drawText does, but for line breaks and tabs, and for centred or
        // right-aligned text that wraps: those are left to drawText.
        kept_ =
            !hasControlChars(text) && (h == Qt::AlignLeft || QFontMetricsF(font).horizontalAdvance(text) <= r.width());
        if (kept_) {
            QTextOption option(h | Qt::AlignTop);
            option.setWrapMode(QTextOption::WordWrap);
            laid_ = QStaticText(text);
            laid_.setTextFormat(Qt::PlainText);
            laid_.setTextOption(option);
            laid_.setTextWidth(r.width());
            laid_.prepare(QTransform(), font);
        } else {
            laid_ = QStaticText();
        }
    }
    if (!kept_) {
        p.drawText(r, int(h) | Qt::AlignTop | Qt::TextWordWrap, text);
        return;
    }
    const QSizeF size = laid_.size();
    const bool clip = size.width() > r.width() || size.height() > r.height();
    if (clip) {
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
    }
    p.drawStaticText(r.topLeft(), laid_);
    if (clip) p.restore();
}

} // namespace vp
