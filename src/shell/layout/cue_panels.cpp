// The cue panels at the top of tabs 1 to 6: a title per earlier domain over the thin cue rows
// (whose cells the grid makes), with separator lines between the domains.
#include "layout_parts.h"

// Tables laid out by hand, one row a control or text: kept as written.
// clang-format off
namespace vs::layout {

namespace {

struct CueTitle {
    const char* text;
    int top;
    int height = 210;
};

struct CuePanel {
    int tab;
    const char* outer;
    int outerIndex;
    int outerHeight;
    std::optional<Colour> outerBack;
    int inner; // element of Picture1
    int innerHeight;
    std::vector<CueTitle> titles;
    std::vector<int> separators;
};

constexpr int kOuterWidth = 11775;
constexpr int kInnerWidth = 11535;

const std::vector<CueTitle> kUpToHousehold = {
    {"Landmark Events", 0}, {"Resident's Address", 400}, {"Household Composition", 760}};
const std::vector<CueTitle> kUpToJobs = {
    {"Landmark Events", 0}, {"Resident's Address", 400}, {"Household Composition", 760}, {"Employment Summary", 1120}};

const CuePanel kPanels[] = {
    {1, "Picture9", -1, 1095, vp::syscolour::Highlight3D, 1, 735, {{"Landmark Events", 40, 255}}, {480}},
    {2, "Picture10", -1, 1280, std::nullopt, 2, 885, {{"Landmark Events", 0}, {"Resident's Address", 400}}, {360, 720}},
    {3, "Picture11", -1, 1640, std::nullopt, 0, 1260, kUpToHousehold, {360, 720, 1080}},
    {4, "Picture12", -1, 1995, std::nullopt, 3, 1770, kUpToJobs, {360, 720, 1080, 1440}},
    {5, "Picture15", -1, 1990, std::nullopt, 4, 1770, kUpToJobs, {360, 720, 1080, 1440}},
    {6, "Picture28", 0, 2370, std::nullopt, 5, 1960,
     {{"Landmark Events/Resident's Address", 0}, {"Employment Summary", 440}, {"Health History", 800}},
     {320, 760, 1155, 1615}},
};

} // namespace

void cuePanel(SpecList& out, int tab)
{
    for (const CuePanel& p : kPanels) {
        if (p.tab != tab) continue;
        const QString outer = vp::controlName(p.outer, p.outerIndex);
        const QString inner = vp::controlName("Picture1", p.inner);
        out.box(p.outer, p.outerIndex, onTab(tab), {120, 480, kOuterWidth, p.outerHeight}, p.outerBack, true);
        // A line is drawn on its box's own surface, so the inner box lies over tab 2's further
        // line rather than the line striking through the titles.
        if (tab == 2) out.line(outer, 0, 960, 6960, 960);
        out.box("Picture1", p.inner, outer, {0, 480, kInnerWidth, p.innerHeight});
        for (const CueTitle& t : p.titles) {
            ControlSpec& l = out.caption(kTitles, inner, {0, t.top, kInnerWidth, t.height}, t.text, Align::Centre);
            l.font = font::Bold;
            l.fore = colour::Black;
        }
        for (int y : p.separators) out.line(inner, 0, y, kInnerWidth, y);
    }
}

} // namespace vs::layout
// clang-format on
