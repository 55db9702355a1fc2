// The calendar picture of each tab: its title, its heading, and the calendar panel (element 0
// of the tab's panel array) holding the titles of the rows whose cells the grid makes. The long
// panels sit in a fixed viewport and scroll by moving inside it.
#include "layout_parts.h"
#include "health_kinds.h"
#include "time_away_kinds.h"
#include "shell/layout/control_names.h"

// Tables laid out by hand, one row a control or text: kept as written.
// clang-format off
namespace vs::layout {

namespace {

constexpr int kWidth = 11775;
constexpr int kInner = 11535;

struct Viewport {
    const char* name = nullptr; // none: the panel lies in the picture itself
    int index = -1;
    QRect rect;
};

struct Scroll {
    int index = -1; // element of Vscroll1; -1: none
    QRect rect;
    int max = 0;
};

struct RowTitle {
    const char* text;
    int top;
};

struct CalendarPlan {
    int tab;
    const char* name;
    int index;
    QRect rect;
    bool visible;
    int titleElement; // of Label1
    const char* title;
    int titleTop;
    int heading; // element of picHeading
    Viewport viewport;
    const char* panel;
    QRect panelRect;
    Scroll scroll;
    std::vector<RowTitle> rows;
};

std::vector<RowTitle> timeAwayTitles()
{
    std::vector<RowTitle> rows;
    for (const TimeAwayKind& k : kTimeAwayKinds) rows.push_back({k.title, k.titleTop});
    return rows;
}

std::vector<RowTitle> healthTitles()
{
    std::vector<RowTitle> rows;
    for (const HealthEvent& e : kHealthEvents) rows.push_back({e.title, e.titleTop});
    return rows;
}

const CalendarPlan kPlans[] = {
    {0, "Picture1", 8, {120, 2520, kWidth, 3255}, true, 1, "Landmark Events Data Entry Window", 600, 3,
     {}, "picLan", {0, 1440, kInner, 735}, {}, {{"Landmark Events", 120}}},
    {1, "Picture1", 9, {120, 1680, kWidth, 4095}, true, 0, "Residence Data Entry Window", 600, 1,
     {}, "picRes", {0, 1440, kInner, 1575}, {}, {}},
    {2, "Picture2", 4, {120, 1800, kWidth, 3975}, true, 2, "Household Composition Data Entry Window", 0, 5,
     {"Picture1", 24, {0, 840, kInner, 3135}}, "picHH", {0, 0, kInner, 9765}, {2, {11520, 360, 220, 3615}, 6600}, {}},
    {3, "Picture2", 6, {120, 2160, kWidth, 3615}, true, 3, "Employment Data Entry Window", 0, 7,
     {"Picture1", 25, {0, 840, kInner, 2775}}, "picEmp", {0, 0, kInner, 20000}, {3, {11520, 360, 220, 3255}, 16700},
     {}},
    {4, "Picture2", 8, {120, 2520, kWidth, 3255}, true, 4, "No Employer Data Entry Window", 240, 8,
     {}, "picUnemp", {0, 1080, kInner, 1215}, {},
     {{"Unemployed and Looking", 120}, {"Unemployed and Not Looking", 620}}},
    {5, "Picture2", 10, {120, 2520, kWidth, 3255}, true, 5, "Time Away Data Entry Window", 0, 10,
     {"picTAScroll", -1, {0, 840, kInner, 2415}}, "picTA", {0, 0, kInner, 2535}, {},
     timeAwayTitles()},
    {6, "Picture2", 12, {120, 2960, kWidth, 3480}, false, 6, "Health History Data Entry Window", 240, 11,
     {"Picture1", 26, {0, 1080, kInner, 3495}}, "picHlth", {0, 0, kInner, 2655}, {6, {11520, 600, 220, 2855}, 2000},
     healthTitles()},
};

// A blue, centred, transparent label across a calendar panel.
ControlSpec& rowHeader(ControlSpec& l)
{
    l.fore = colour::Blue;
    l.transparent = true;
    return l;
}

// The household members' and the jobs' headers, rewritten later with the names.
void memberHeaders(SpecList& out, const QString& panel)
{
    for (int n = 1; n <= 20; ++n)
        rowHeader(out.label("lblRes", n, panel, {0, 480 * (n - 1), kInner, 255}, QString("Resident# %1").arg(n),
                            Align::Centre));
}

void jobHeaders(SpecList& out, const QString& panel)
{
    for (int n = 1; n <= 18; ++n)
        rowHeader(out.label("Label4", n, panel, {0, 1080 * (n - 1), kInner, 255}, QString("Job# %1").arg(n),
                            Align::Centre))
            .fore = n == 13 ? colour::Blue : colour::Black;
}

} // namespace

void calendarPicture(SpecList& out, int tab)
{
    for (const CalendarPlan& p : kPlans) {
        if (p.tab != tab) continue;
        const QString picture = vp::controlName(p.name, p.index);
        out.box(p.name, p.index, onTab(tab), p.rect, tab == 6 ? std::optional<Colour>(colour::White) : std::nullopt,
                true)
            .visible = p.visible;
        if (tab == 6) healthLegend(out);

        ControlSpec& title = out.label(kTitles, p.titleElement, picture, {0, p.titleTop, kInner, 375}, p.title,
                                       Align::Centre);
        title.font = font::Title;
        title.transparent = true;

        QString panelParent = picture;
        if (p.viewport.name) {
            out.box(p.viewport.name, p.viewport.index, picture, p.viewport.rect);
            panelParent = vp::controlName(p.viewport.name, p.viewport.index);
        }
        out.box(p.panel, 0, panelParent, p.panelRect);
        const QString panel = vp::controlName(p.panel, 0);
        for (const RowTitle& r : p.rows)
            rowHeader(out.caption(kTitles, panel, {0, r.top, kInner, 255}, r.text, Align::Centre));
        if (tab == 2) memberHeaders(out, panel);
        if (tab == 3) jobHeaders(out, panel);
        // The heading reaches down over the panel's top; it lies above, showing only its boxes.
        heading(out, p.heading);

        // The health rows never scroll.
        if (p.scroll.index >= 0)
            out.control(Kind::ScrollBar, "Vscroll1", p.scroll.index, picture, p.scroll.rect).enabled = tab != 6;
    }
}

void setScrollRanges(vp::Form& f)
{
    for (const CalendarPlan& p : kPlans) {
        if (p.scroll.index < 0) continue;
        f.whenMade(ctl::Vscroll1, p.scroll.index, [&f, &p] {
            auto* bar = f.get<vp::ScrollBar>(ctl::Vscroll1, p.scroll.index);
            bar->setRange(0, p.scroll.max);
            bar->setSingleStep(400);
            bar->setPageStep(600);
        });
    }
}

} // namespace vs::layout
// clang-format on
