#pragma once
// A list of control descriptions being put together for the main window, with the few shapes
// the window repeats (boxes, captions, separator lines) and the numbering of the caption and line
// arrays whose elements nobody addresses by number.
#include "platform/form.h"

#include <QMap>
#include <span>
#include <vector>

namespace vs::layout {

using vp::Align;
using vp::Colour;
using vp::ControlSpec;
using vp::FontSpec;
using vp::Kind;

namespace colour {
constexpr Colour Black = 0x000000;
constexpr Colour White = 0xFFFFFF;
constexpr Colour Blue = 0xFF0000;
constexpr Colour Silver = 0xC0C0C0;
} // namespace colour

// The window's own face is MS Sans Serif (see vp::installedFace); these keep the face
// and change size and weight only.
namespace font {
inline const FontSpec Bold{"", 8.25, true};
inline const FontSpec Title{"", 12, true};
inline const FontSpec Question{"", 9.75, false};
} // namespace font

// The label array for titles and captions, the one for field labels, and the separator lines.
inline const QString kTitles = "Label1";
inline const QString kFieldLabels = "Label3";
inline const QString kLines = "Line2";

// Hands out the elements of the numbered-as-they-come arrays, unique across one window.
class Numbering {
public:
    int take(const QString& array);

private:
    QMap<QString, int> next_{{kTitles, 7}}; // Label1(0) to Label1(6) are the calendar titles
};

class SpecList {
public:
    explicit SpecList(Numbering& numbering) : numbering_(numbering) {}

    // Appends a description; the reference is good until the next append.
    ControlSpec& add(ControlSpec s);

    // Any control; the rest of its description is set on the result.
    ControlSpec& control(Kind kind, const QString& name, int index, const QString& parent, QRect rect,
                         const QString& caption = {});
    // A picture box (container).
    ControlSpec& box(const QString& name, int index, const QString& parent, QRect rect,
                     std::optional<Colour> back = std::nullopt, bool border = false);
    // A label with an element of its own.
    ControlSpec& label(const QString& name, int index, const QString& parent, QRect rect, const QString& caption,
                       Align align = Align::Left);
    // A label in one of the numbered-as-they-come arrays (kTitles, kFieldLabels).
    ControlSpec& caption(const QString& array, const QString& parent, QRect rect, const QString& text,
                         Align align = Align::Left);
    // A separator line from (x1, y1) to (x2, y2).
    ControlSpec& line(const QString& parent, int x1, int y1, int x2, int y2);

    std::span<const ControlSpec> specs() const { return specs_; }
    void clear() { specs_.clear(); }

private:
    Numbering& numbering_;
    std::vector<ControlSpec> specs_;
};

} // namespace vs::layout
