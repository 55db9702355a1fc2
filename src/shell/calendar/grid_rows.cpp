/*
 * Describes each calendar row of the main window once, as a GridRow: its name, family, panel,
 * position in twips and the look of cell 1. Three helpers fix the look of bar, cue and caption
 * rows, and makeRows fills the table with them, group by group; the counts add up to 132 rows.
 * gridRows caches the table in a static, so after the first call its order and element addresses
 * stay fixed.
 */
#include "shell/calendar/grid_rows.h"

#include "shell/calendar/cell_colours.h"
#include "shell/calendar/job_lanes.h"

namespace vs {

namespace {

using vp::Align;
using vp::FontSpec;
using F = RowFamily;

namespace C = CellColour;

const FontSpec Terminal{"Terminal", 9, false};
const FontSpec SansBold{"MS Sans Serif", 8.25, true};
const FontSpec Plain{};

// A white period row with a single border and blue text.
GridRow bar(QString name, QString panel, int top, Align align, FontSpec font, QString caption = {})
{
    // Fields follow GridRow's order: 255 twips high, opaque, bordered and visible from the start.
    return {std::move(name), F::BarRow,       std::move(panel),   top, 255, C::PlainWhite, C::SavedBlue, false, true,
            align,           std::move(font), std::move(caption), true};
}

// A thin hidden cue row whose text colour hides its caption (the caption shows as a tooltip).
GridRow cue(QString name, QString panel, int top, vp::Colour back, vp::Colour fore, Align align = Align::Left,
            int height = 135, QString caption = {})
{
    // Cue rows are opaque and bordered but start hidden, in the plain font; the height defaults to
    // 135 twips.
    return {std::move(name), F::CueRow, std::move(panel),   top,  height, back, fore, false, true,
            align,           Plain,     std::move(caption), false};
}

// A transparent borderless text line.
GridRow captionRow(QString name, QString panel, int top, int height, QString caption, bool visible)
{
    // The cell is transparent and borderless, keeping the button face behind its blue text.
    return {std::move(name), F::CaptionRow, std::move(panel),   top,    height, C::LabelFace, C::SavedBlue, true, false,
            Align::Left,     Plain,         std::move(caption), visible};
}

std::vector<GridRow> makeRows()
{
    std::vector<GridRow> rows;
    auto add = [&rows](GridRow r) { rows.push_back(std::move(r)); };

    // Landmark cue rows of tabs 1 to 6; the inner cue boxes are not numbered by tab.
    const char* lanCueBox[] = {"Picture1(1)", "Picture1(2)", "Picture1(0)",
                               "Picture1(3)", "Picture1(4)", "Picture1(5)"};
    // Tab t's landmark cue row sits in lanCueBox[t-1], at top 360 on tab 1, 200 on tab 6 and 240
    // on the tabs between.
    for (int t = 1; t <= 6; ++t)
        add(cue("lblLanPre" + QString::number(t), lanCueBox[t - 1],
                t == 1       ? 360
                    : t == 6 ? 200
                             : 240,
                C::CueYellow, C::CueYellow));

    add(bar("lblLan", "picLan(0)", 360, Align::Left, Terminal));
    add(bar("lblAddT", "picRes(0)", 480, Align::Left, Plain));
    add(bar("lblAddB", "picRes(0)", 840, Align::Left, Plain));
    add(captionRow("lblAddTCap", "picRes(0)", 60, 400, "T E", false));
    add(captionRow("lblAddBCap", "picRes(0)", 1110, 405, "T E", false));

    // Residence cue rows start at tab 2, so they use lanCueBox[1] to lanCueBox[5].
    for (int t = 2; t <= 6; ++t)
        add(cue("lblAddPre" + QString::number(t), lanCueBox[t - 1], t == 6 ? 320 : 600, C::CueGreen, C::CueGreen));
    // Only lblHHPre4 gets CuePaleYellow text; the other two are yellow on yellow.
    for (int t = 3; t <= 5; ++t)
        add(cue("lblHHPre" + QString::number(t), lanCueBox[t - 1], 960, C::CueYellow,
                t == 4 ? C::CuePaleYellow : C::CueYellow));

    // Household rows step 480 twips down from 240, so lblHH20 sits at 9360. The first ten are
    // bold; the first fifteen get a three-space caption and the rest a single space.
    for (int n = 1; n <= 20; ++n)
        add(bar("lblHH" + QString::number(n), "picHH(0)", 240 + 480 * (n - 1), Align::Left, n <= 10 ? SansBold : Plain,
                n <= 15 ? "   " : " "));

    // Each job owns a 1080-twip band. For job 2, b is 1080: lanes lblEmp2T and lblEmp2B sit at
    // 1320 and 1560, and its caption rows at 1080 and 1800. Only job 13 is left-aligned in
    // Terminal.
    for (int job = 1; job <= kJobs; ++job) {
        const int b = 1080 * (job - 1);
        const Align a = job == 13 ? Align::Left : Align::Centre;
        const FontSpec& font = job == 13 ? Terminal : SansBold;
        add(bar(jobLane(job, true), "picEmp(0)", b + 240, a, font));
        add(bar(jobLane(job, false), "picEmp(0)", b + 480, a, font));
    }
    // All 36 lanes are added before any caption row, and gridRows reports this order as the build
    // order.
    for (int job = 1; job <= kJobs; ++job) {
        const int b = 1080 * (job - 1);
        add(captionRow(jobCaptionRow(job, true), "picEmp(0)", b, 255, "T", true));
        add(captionRow(jobCaptionRow(job, false), "picEmp(0)", b + 720, 255, "T", true));
    }

    add(cue("lblEmpPre4", "Picture1(3)", 1320, C::CueGreen, C::CueGreen, Align::Centre));
    add(cue("lblEmpPre5", "Picture1(4)", 1320, C::CueGreen, C::CueGreen));
    add(cue("lblEmpPre6", "Picture1(5)", 640, C::CueYellow, C::CueYellow));

    add(bar("lblUnemp", "picUnemp(0)", 360, Align::Centre, Terminal));
    add(bar("lblUnemp2", "picUnemp(0)", 840, Align::Centre, Terminal));

    const int taTops[] = {200, 640, 1120, 1570, 2050};
    for (int i = 1; i <= 5; ++i)
        add(bar(i == 1 ? QString("lblTA") : "lblTA" + QString::number(i), "picTA(0)", taTops[i - 1], Align::Centre,
                Terminal));

    // Flag rows are built inline as FlagRow, green on green, at tops 0 and 240 in picTA(1).
    for (int i = 1; i <= 2; ++i)
        add({i == 1 ? QString("lblTAPre") : QString("lblTAPre2"), F::FlagRow, "picTA(1)", 240 * (i - 1), 135,
             C::FlagGreen, C::FlagGreen, false, true, Align::Left, Plain, QString(), true});

    const int hlthTops[] = {200, 680, 1160, 1640, 2100};
    for (int i = 1; i <= 5; ++i) {
        GridRow r = bar(i == 1 ? QString("lblHlth") : "lblHlth" + QString::number(i), "picHlth(0)", hlthTops[i - 1],
                        Align::Centre, Plain);
        // bar gives SavedBlue text; health rows override it with black.
        r.fore = C::TextBlack;
        add(r);
    }

    const int hlthCueTops[] = {960, 1155, 1420, 1615};
    for (int i = 1; i <= 4; ++i) {
        // Odd rows are green with caption "S" and even rows yellow with none; all are 210 twips
        // high, centred, with black text.
        const bool odd = i % 2 == 1;
        add(cue("lblHlthPre" + QString::number(i), "Picture1(5)", hlthCueTops[i - 1], odd ? C::CueGreen : C::CueYellow,
                C::TextBlack, Align::Centre, 210, odd ? "S" : ""));
    }
    return rows;
}

} // namespace

const std::vector<GridRow>& gridRows()
{
    // Built on the first call only, and never modified, so references kept by callers stay valid.
    static const std::vector<GridRow> rows = makeRows();
    return rows;
}

} // namespace vs
