#pragma once
// Colours kept as the program's own 32-bit values, distances kept in twips and captions' alignment;
// all are turned into Qt's terms only here.
#include <QColor>
#include <QPalette>
#include <QRect>
#include <cstdint>
#include <optional>

class QWidget;

namespace vp {

// &HBBGGRR for an RGB value, &H800000nn for the system colour with index nn.
using Colour = std::uint32_t;

namespace syscolour {
constexpr Colour Window = 0x80000005;
constexpr Colour WindowText = 0x80000008;
constexpr Colour ActiveBorder = 0x8000000A;
constexpr Colour HighlightText = 0x8000000E;
constexpr Colour ButtonFace = 0x8000000F;
constexpr Colour Highlight3D = 0x80000014;
constexpr Colour TooltipBack = 0x80000018;
} // namespace syscolour

QColor toQColor(Colour c);
// The palette a control's own colours make over what it inherits (the foreground left as
// inherited when none is given).
QPalette colouredPalette(const QWidget* w, Colour back, std::optional<Colour> fore);

// Horizontal alignment of a caption or a cell's text.
enum class Align : quint8 { Left, Centre, Right };
inline Qt::Alignment horizontalOf(Align a)
{
    return a == Align::Left ? Qt::AlignLeft : a == Align::Centre ? Qt::AlignHCenter : Qt::AlignRight;
}

// Twips per pixel on this screen (15 at 96 dpi).
double twipsPerPixel();
int twipsToPx(int twips);
int pxToTwips(int px);
QRect twipsToPx(const QRect& twips);

// A control's own position and size in twips, relative to its container's client area (inside
// its border). Kept beside the widget so that what the program set is read back exactly.
QRect twipsRect(const QWidget* w);
void setTwipsRect(QWidget* w, const QRect& twips);
void setTwipsLeft(QWidget* w, int left);
void setTwipsTop(QWidget* w, int top);
void setTwipsWidth(QWidget* w, int width);
// Places a container's controls again after its border changed.
void placeChildrenAgain(QWidget* container);

} // namespace vp
