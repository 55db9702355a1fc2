// The headings of seasons and months over the calendar rows. Every heading is the same; only its
// place and the element numbers of its labels differ.
#include "layout_parts.h"

#include "platform/error.h"

namespace vs::layout {

namespace {

struct HeadingPlan {
    int element; // of picHeading
    const char* parent;
    QRect rect;
    int firstMonth; // lblMonth element of January 1996
    int firstSeason; // lblSeason element of Winter 1996
};

const HeadingPlan kHeadings[] = {
    {3, "Picture1(8)", {0, 960, 11535, 735}, 1, 24},     {2, "", {150, 510, 11535, 495}, 101, 16},
    {1, "Picture1(9)", {0, 960, 11535, 735}, 125, 8},    {5, "Picture2(4)", {0, 360, 11535, 735}, 225, 40},
    {7, "Picture2(6)", {0, 360, 11535, 735}, 325, 56},   {8, "Picture2(8)", {0, 600, 11535, 735}, 425, 64},
    {10, "Picture2(10)", {0, 360, 11535, 735}, 525, 80}, {11, "Picture2(12)", {0, 600, 11535, 735}, 625, 88},
};

struct Season {
    const char* caption;
    int left;
    int width;
};

// Winter and summer are light, spring and fall shaded, as the months under them.
const Season kSeasons[] = {
    {"Winter 1996", 0, 975},     {"Spring 1996", 960, 1455},  {"Summer 1996", 2400, 1455}, {"Fall 1996", 3840, 1455},
    {"Winter 1997", 5280, 1455}, {"Spring 1997", 6720, 1455}, {"Summer 1997", 8160, 1455}, {"Fall 1997", 9600, 1455},
};

const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// March to May and September to November.
bool shadedMonth(int monthOfYear)
{
    return (monthOfYear >= 3 && monthOfYear <= 5) || (monthOfYear >= 9 && monthOfYear <= 11);
}

} // namespace

void heading(SpecList& out, int element)
{
    const HeadingPlan* plan = nullptr;
    for (const HeadingPlan& h : kHeadings)
        if (h.element == element) plan = &h;
    if (!plan) throw vp::VError(vp::err::ControlArrayElementMissing, "No heading " + QString::number(element));

    const QString box = vp::controlName("picHeading", element);
    out.box("picHeading", element, plan->parent, plan->rect);

    for (int s = 0; s < 8; ++s) {
        const Season& season = kSeasons[s];
        ControlSpec& l = out.label("lblSeason", plan->firstSeason + s, box, {season.left, 0, season.width, 255},
                                   season.caption, Align::Centre);
        l.back = s % 2 == 0 ? vp::syscolour::HighlightText : vp::syscolour::ButtonFace;
    }
    for (int m = 1; m <= 24; ++m) {
        const int monthOfYear = (m - 1) % 12 + 1;
        ControlSpec& l = out.label("lblMonth", plan->firstMonth + m - 1, box, {480 * (m - 1), 260, 495, 255},
                                   kMonths[monthOfYear - 1], Align::Centre);
        l.border = true;
        l.fore = vp::syscolour::WindowText;
        l.back = shadedMonth(monthOfYear) ? vp::syscolour::ActiveBorder : vp::syscolour::Window;
    }
}

} // namespace vs::layout
