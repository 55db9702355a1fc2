/*
 * SpecList appends each control description to its vector and returns a reference to the stored
 * copy, so the caller fills in the remaining fields. box and label build on control. caption
 * builds on label, with an element taken from the shared Numbering, and line builds on control
 * with a Line2 element.
 */
#include "control_list.h"

namespace vs::layout {

int Numbering::take(const QString& array)
{
    // operator[] inserts 0 for an array not yet seen, so that array's first element is 0. Label1
    // instead starts at 7, from the member's initializer.
    int& n = next_[array];
    // Returns the current number and then advances it: two takes of Line2 give 0, then 1.
    return n++;
}

ControlSpec& SpecList::add(ControlSpec s)
{
    specs_.push_back(std::move(s));
    return specs_.back();
}

ControlSpec& SpecList::control(Kind kind, const QString& name, int index, const QString& parent, QRect rect,
                               const QString& caption)
{
    // Fields not named here keep ControlSpec's defaults.
    ControlSpec s{.kind = kind, .name = name, .index = index, .parent = parent, .rect = rect, .caption = caption};
    return add(std::move(s));
}

ControlSpec& SpecList::box(const QString& name, int index, const QString& parent, QRect rect,
                           std::optional<Colour> back, bool border)
{
    ControlSpec& s = control(Kind::Picture, name, index, parent, rect);
    s.back = back;
    s.border = border;
    return s;
}

ControlSpec& SpecList::label(const QString& name, int index, const QString& parent, QRect rect, const QString& caption,
                             Align align)
{
    ControlSpec& s = control(Kind::Label, name, index, parent, rect, caption);
    s.align = align;
    return s;
}

ControlSpec& SpecList::caption(const QString& array, const QString& parent, QRect rect, const QString& text,
                               Align align)
{
    return label(array, numbering_.take(array), parent, rect, text, align);
}

ControlSpec& SpecList::line(const QString& parent, int x1, int y1, int x2, int y2)
{
    // The end point becomes a size. The separator from (0, 1080) to (5895, 1080) in each tab-0 box
    // gives QRect(0, 1080, 5895, 0), a rect of height 0.
    return control(Kind::Line, kLines, numbering_.take(kLines), parent, QRect(x1, y1, x2 - x1, y2 - y1));
}

} // namespace vs::layout
