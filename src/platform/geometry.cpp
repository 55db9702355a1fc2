/*
 * Converts the program's 32-bit colours into Qt colours and palettes, and its twip positions into
 * pixel geometry. Each control's twip rectangle is stored as a widget property, so it reads back
 * exactly. That rectangle is turned into pixels offset by the container's frame. The single-edge
 * setters and placeChildrenAgain all reread that property and go back through setTwipsRect.
 */
#include "geometry.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <array>
#include <cmath>

namespace vp {

QColor toQColor(Colour c)
{
    // The top bit marks a system colour whose low byte picks a palette role; any index not listed
    // falls back to the Window role.
    if (c & 0x80000000u) {
        const QPalette pal = QGuiApplication::palette();
        switch (c & 0xFF) {
        case 0x05:
            return pal.color(QPalette::Base);
        case 0x08:
            return pal.color(QPalette::Text);
        case 0x0A:
            return pal.color(QPalette::Button); // the classic active border matched the button face
        case 0x0E:
            return pal.color(QPalette::HighlightedText);
        case 0x0F:
            return pal.color(QPalette::Button);
        case 0x14:
            return pal.color(QPalette::Light);
        case 0x18:
            return pal.color(QPalette::ToolTipBase);
        default:
            return pal.color(QPalette::Window);
        }
    }
    // The low byte is red, so 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// Most controls of a window share their parent and colours, so each such palette is made once and
// shared.
QPalette colouredPalette(const QWidget* w, Colour back, std::optional<Colour> fore)
{
    struct Made {
        qint64 base;
        Colour back;
        std::optional<Colour> fore;
        QPalette palette;
    };
    // The cache is a ring of 16 entries; when nothing matches, the newest palette overwrites the
    // slot after the last one written.
    static std::array<Made, 16> made{};
    static size_t next = 0;
    const QPalette base = w->palette();
    for (const Made& m : made)
        if (m.base == base.cacheKey() && m.back == back && m.fore == fore && m.base != 0) return m.palette;
    QPalette p = base;
    p.setColor(QPalette::Window, toQColor(back));
    if (fore) p.setColor(QPalette::WindowText, toQColor(*fore));
    made[next] = Made{base.cacheKey(), back, fore, p};
    next = (next + 1) % made.size();
    return p;
}

double twipsPerPixel()
{
    // This is computed once, on the first call, from the primary screen; it falls back to 96 dpi
    // when there is no screen or it reports zero.
    static const double tpp = [] {
        const QScreen* s = QGuiApplication::primaryScreen();
        const double dpi = s ? s->logicalDotsPerInch() : 96.0;
        return 1440.0 / (dpi > 0 ? dpi : 96.0);
    }();
    return tpp;
}

int twipsToPx(int twips) { return int(std::lround(twips / twipsPerPixel())); }
int pxToTwips(int px) { return int(std::lround(px * twipsPerPixel())); }

QRect twipsToPx(const QRect& t)
{
    const int l = twipsToPx(t.left());
    const int tp = twipsToPx(t.top());
    // Right and bottom edges are converted on their own so that abutting controls stay abutting.
    const int r = twipsToPx(t.left() + t.width());
    // At 15 twips per pixel, a left of 100 and a width of 200 give l = 7 and r = 20, so the width
    // is 13. A neighbour starting at 300 twips begins exactly at pixel 20.
    const int b = twipsToPx(t.top() + t.height());
    return QRect(l, tp, std::max(0, r - l), std::max(0, b - tp));
}

QRect twipsRect(const QWidget* w)
{
    const QVariant v = w->property("vpTwips");
    return v.isValid() ? v.toRect() : QRect();
}

namespace {
// A control's place is counted from its container's client area, inside the container's border.
QPoint clientOrigin(const QWidget* w)
{
    const auto* frame = qobject_cast<const QFrame*>(w->parentWidget());
    return frame ? frame->contentsRect().topLeft() : QPoint();
}
} // namespace

void setTwipsRect(QWidget* w, const QRect& t)
{
    // The twips are stored before the geometry is set, so twipsRect never depends on rounded
    // pixels.
    w->setProperty("vpTwips", t);
    w->setGeometry(twipsToPx(t).translated(clientOrigin(w)));
}

void placeChildrenAgain(QWidget* container)
{
    // Only direct children that carry a twip rectangle are moved again; each picks up the
    // container's new contents offset.
    for (QWidget* child : container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child->property("vpTwips").isValid()) setTwipsRect(child, twipsRect(child));
}

namespace {
template <class Change>
void changeTwips(QWidget* w, Change change)
{
    // A widget that has never been placed starts from an empty rectangle at the origin.
    QRect r = twipsRect(w);
    change(r);
    setTwipsRect(w, r);
}
} // namespace

void setTwipsLeft(QWidget* w, int left)
{
    changeTwips(w, [&](QRect& r) { r.moveLeft(left); });
}
void setTwipsTop(QWidget* w, int top)
{
    changeTwips(w, [&](QRect& r) { r.moveTop(top); });
}
void setTwipsWidth(QWidget* w, int width)
{
    changeTwips(w, [&](QRect& r) { r.setWidth(width); });
}

} // namespace vp
