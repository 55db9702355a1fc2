#pragma once
// A caption laid out once and drawn again as often as it is painted, with the pixels that
// QPainter::drawText(rect, alignment | Qt::AlignTop | Qt::TextWordWrap, text) gives it. Laying
// text out is most of what painting a page of captions costs.
#include <QFont>
#include <QStaticText>
#include <QString>

class QPainter;

namespace vp {

class KeptCaption {
public:
    // Whether the caption is laid out for this text in a rect this wide.
    bool laidFor(const QString& text, int width, Qt::Alignment h, const QFont& font) const
    {
        return width_ == width && h_ == h && text_ == text && font_ == font;
    }
    // Draws text at the top of r in the painter's pen, laying it out again only when what it is
    // laid out for changed.
    void draw(QPainter& p, const QRect& r, const QString& text, Qt::Alignment h, const QFont& font);

private:
    QString text_;
    int width_ = -1;
    Qt::Alignment h_;
    QFont font_;
    QStaticText laid_;
    bool kept_ = false; // false: drawn by drawText each time
};

} // namespace vp
