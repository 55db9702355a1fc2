/*
 * Checks the calendar cell rows that vs::LoadLabel builds. Every listed row must have 72 cells
 * laid side by side. Bar rows are visible and shaded by season, while caption, cue and flag rows
 * are not. Each row's first cell must lie in its panel and look as designed, and a second build
 * must keep what earlier changes set. The fixture runs LoadLabel once before each test, and rows
 * are fetched by name through w_'s form. The row-name lists below are built per family, so each
 * family can be checked on its own.
 */
#include "shell/calendar/cell_colours.h"
#include "shell/calendar/grid.h"
#include "shell/window/main_window.h"

#include <gtest/gtest.h>

namespace {

using vs::CellColour::FlagGreen;
using vs::CellColour::PlainWhite;
using vs::CellColour::SeasonFace;

// Gives stem, then i, then suffix, for each i from `from` to `to` inclusive: numbered("lblHH", 1,
// 3) gives lblHH1, lblHH2 and lblHH3; a `from` above `to` gives an empty list.
QStringList numbered(const QString& stem, int from, int to, const QString& suffix = {})
{
    QStringList out;
    for (int i = from; i <= to; ++i) out << stem + QString::number(i) + suffix;
    return out;
}

// The rows of each family, named as the window names them.
QStringList barRows()
{
    // 71 names in all: these 3, 20 members, 2 first-job rows, 34 further job rows, 2 unemployment
    // rows and 5 each of time away and health.
    QStringList rows = {"lblLan", "lblAddT", "lblAddB"};
    rows << numbered("lblHH", 1, 20);
    rows << "lblEmpT"
         << "lblEmpB";
    // Job rows after the first put their number before T or B, as in lblEmp2T and lblEmp2B, up to
    // lblEmp18B: 17 numbers, 34 names.
    for (int n = 2; n <= 18; ++n) rows << QString("lblEmp%1T").arg(n) << QString("lblEmp%1B").arg(n);
    rows << "lblUnemp"
         << "lblUnemp2"
         << "lblTA" << numbered("lblTA", 2, 5) << "lblHlth" << numbered("lblHlth", 2, 5);
    return rows;
}

QStringList captionRows()
{
    QStringList rows = {"lblAddTCap", "lblAddBCap", "lblEmpTCap", "lblEmpBCap"};
    // Caption rows put the number after Cap, unlike the job bar rows: lblEmpTCap2 against
    // lblEmp2T, giving 4 + 34 = 38 names.
    for (int n = 2; n <= 18; ++n) rows << QString("lblEmpTCap%1").arg(n) << QString("lblEmpBCap%1").arg(n);
    return rows;
}

QStringList cueRows()
{
    // 6 + 5 + 3 + 3 + 4 = 21 cue rows; the ranges differ by family, with lblAddPre starting at 2
    // and lblHHPre at 3.
    return numbered("lblLanPre", 1, 6) + numbered("lblAddPre", 2, 6) + numbered("lblHHPre", 3, 5) +
        numbered("lblEmpPre", 4, 6) + numbered("lblHlthPre", 1, 4);
}

const QStringList kFlagRows = {"lblTAPre", "lblTAPre2"};

class Grid : public ::testing::Test {
protected:
    // w_ is constructed before this body runs, so each test starts from a window on which
    // LoadLabel has run exactly once.
    Grid() { vs::LoadLabel(vs::ui()); }
    vp::CellRow& row(const QString& name) { return *w_.form().byName().row(name); }
    vs::MainWindow w_;
};

TEST_F(Grid, EveryRowHasSeventyTwoCellsSideBySide)
{
    QStringList all = barRows() + captionRows() + cueRows() + kFlagRows;
    // 71 bar, 38 caption, 21 cue and 2 flag rows.
    ASSERT_EQ(all.size(), 132);
    // removeDuplicates returns how many names it dropped, so 0 means no row name is listed twice.
    ASSERT_EQ(all.removeDuplicates(), 0);
    for (const QString& name : all) {
        SCOPED_TRACE(name.toStdString());
        vp::CellRow& r = row(name);
        const QRect first = r.cell(1).twips;
        for (int k = 1; k <= vp::kCells; ++k) {
            const QRect c = r.cell(k).twips;
            // Left edges step by 160 twips while each cell is 165 wide, so neighbours overlap by
            // 5, and cell 2 starts at 160; top and height come from cell 1, so a row may sit at
            // any height.
            EXPECT_EQ(c, QRect(160 * (k - 1), first.top(), 165, first.height())) << "cell " << k;
        }
        // Cell 72 starts at 160 * 71 = 11360 and its last twip is 11524, so the row spans 11525
        // twips.
        EXPECT_EQ(r.cell(72).twips.right() + 1, 11525);
    }
}

TEST_F(Grid, BarCellsAreVisibleAndShadedBySeason)
{
    // March to May and September to November of both years carry the button face.
    auto shaded = [](int k) {
        // Three cells per month and 36 per year: k = 7 gives 6 % 36 / 3 + 1 = 3, March; k = 37
        // wraps to month 1 of the second year.
        const int m = (k - 1) % 36 / 3 + 1;
        return (m >= 3 && m <= 5) || (m >= 9 && m <= 11);
    };
    for (const QString& name : barRows()) {
        SCOPED_TRACE(name.toStdString());
        vp::CellRow& r = row(name);
        for (int k = 1; k <= vp::kCells; ++k) {
            EXPECT_TRUE(r.cell(k).visible) << k;
            EXPECT_EQ(r.cell(k).back, shaded(k) ? SeasonFace : PlainWhite) << k;
            // seasonColour(k) alone must agree, since later tests compare an unmarked cell against
            // it.
            EXPECT_EQ(vs::seasonColour(k), shaded(k) ? SeasonFace : PlainWhite) << k;
        }
    }
    // The boundaries, spelt out.
    for (int k : {1, 6, 16, 24, 34, 42, 52, 60, 70, 72}) EXPECT_EQ(row("lblTA3").cell(k).back, PlainWhite) << k;
    for (int k : {7, 15, 25, 33, 43, 51, 61, 69}) EXPECT_EQ(row("lblTA3").cell(k).back, SeasonFace) << k;
}

TEST_F(Grid, CaptionCueAndFlagRowsAreNotShaded)
{
    for (const QString& name : captionRows()) {
        SCOPED_TRACE(name.toStdString());
        // Cell 1 is left out here; the design table checks it, and there lblEmpTCap shows "T".
        for (int k = 2; k <= vp::kCells; ++k) {
            EXPECT_FALSE(row(name).cell(k).visible) << k;
            EXPECT_EQ(row(name).cell(k).caption, "") << k;
            EXPECT_TRUE(row(name).cell(k).transparent) << k;
        }
    }
    for (const QString& name : cueRows()) {
        SCOPED_TRACE(name.toStdString());
        for (int k = 1; k <= vp::kCells; ++k) {
            EXPECT_FALSE(row(name).cell(k).visible) << k;
            EXPECT_EQ(row(name).cell(k).back, row(name).cell(1).back) << k;
        }
        // Cell 10 falls in month 9 / 3 + 1 = 4, April, a shaded month for bar rows, so the season
        // face here would mean the cue rows took the shading.
        EXPECT_NE(row(name).cell(10).back, SeasonFace);
    }
    for (const QString& name : kFlagRows) {
        SCOPED_TRACE(name.toStdString());
        for (int k = 1; k <= vp::kCells; ++k) {
            EXPECT_TRUE(row(name).cell(k).visible) << k;
            EXPECT_EQ(row(name).cell(k).back, FlagGreen) << k;
        }
    }
}

TEST_F(Grid, DesignedCellsLieInTheirPanelsAndLookAsDesigned)
{
    // top and height are in twips; a back of 0 makes the check below expect a transparent cell
    // instead of a colour.
    struct Design {
        const char* row;
        const char* panel;
        int top, height;
        vp::Colour back, fore;
        QString caption;
        bool visible;
    };
    // lblHH rows step down 480 twips from 240, so lblHH15 sits at 240 + 480 * 14 = 6960; from
    // lblHH16 on, the caption shrinks from three spaces to one.
    const Design designs[] = {
        {"lblLan", "picLan(0)", 360, 255, 0xFFFFFF, 0xFF0000, "", true},
        {"lblAddB", "picRes(0)", 840, 255, 0xFFFFFF, 0xFF0000, "", true},
        {"lblAddTCap", "picRes(0)", 60, 400, 0, 0xFF0000, "T E", false},
        {"lblAddBCap", "picRes(0)", 1110, 405, 0, 0xFF0000, "T E", false},
        {"lblHH1", "picHH(0)", 240, 255, 0xFFFFFF, 0xFF0000, "   ", true},
        {"lblHH15", "picHH(0)", 240 + 480 * 14, 255, 0xFFFFFF, 0xFF0000, "   ", true},
        {"lblHH16", "picHH(0)", 240 + 480 * 15, 255, 0xFFFFFF, 0xFF0000, " ", true},
        {"lblHH20", "picHH(0)", 240 + 480 * 19, 255, 0xFFFFFF, 0xFF0000, " ", true},
        {"lblEmpT", "picEmp(0)", 240, 255, 0xFFFFFF, 0xFF0000, "", true},
        {"lblEmp18B", "picEmp(0)", 1080 * 17 + 480, 255, 0xFFFFFF, 0xFF0000, "", true},
        {"lblEmpTCap", "picEmp(0)", 0, 255, 0, 0xFF0000, "T", true},
        {"lblEmpBCap7", "picEmp(0)", 1080 * 6 + 720, 255, 0, 0xFF0000, "T", true},
        {"lblUnemp2", "picUnemp(0)", 840, 255, 0xFFFFFF, 0xFF0000, "", true},
        {"lblTA4", "picTA(0)", 1570, 255, 0xFFFFFF, 0xFF0000, "", true},
        {"lblTAPre2", "picTA(1)", 240, 135, 0xFF00, 0xFF00, "", true},
        {"lblHlth5", "picHlth(0)", 2100, 255, 0xFFFFFF, 0x0, "", true},
        {"lblLanPre1", "Picture1(1)", 360, 135, 0xFFFF, 0xFFFF, "", false},
        {"lblLanPre3", "Picture1(0)", 240, 135, 0xFFFF, 0xFFFF, "", false},
        {"lblLanPre6", "Picture1(5)", 200, 135, 0xFFFF, 0xFFFF, "", false},
        {"lblAddPre6", "Picture1(5)", 320, 135, 0xFF00, 0xFF00, "", false},
        {"lblHHPre4", "Picture1(3)", 960, 135, 0xFFFF, 0x80FFFF, "", false},
        {"lblHHPre5", "Picture1(4)", 960, 135, 0xFFFF, 0xFFFF, "", false},
        {"lblEmpPre6", "Picture1(5)", 640, 135, 0xFFFF, 0xFFFF, "", false},
        {"lblHlthPre3", "Picture1(5)", 1420, 210, 0xFF00, 0x0, "S", false},
        {"lblHlthPre4", "Picture1(5)", 1615, 210, 0xFFFF, 0x0, "", false},
    };
    for (const Design& d : designs) {
        SCOPED_TRACE(d.row);
        vp::CellRow& r = row(d.row);
        // The panel name carries its index, as in picLan(0), and is looked up through the form's
        // containers.
        EXPECT_EQ(r.parentWidget(), w_.form().container(d.panel));
        const vp::Cell& c = r.cell(1);
        EXPECT_EQ(c.twips, QRect(0, d.top, 165, d.height));
        if (d.back) {
            EXPECT_EQ(c.back, d.back);
        } else {
            EXPECT_TRUE(c.transparent);
        }
        EXPECT_EQ(c.fore, d.fore);
        EXPECT_EQ(c.caption, d.caption);
        EXPECT_EQ(c.visible, d.visible);
        // Bar rows copy their designed caption into every cell.
        if (d.visible && d.back == 0xFFFFFF) {
            EXPECT_EQ(r.cell(50).caption, d.caption);
        }
    }
    EXPECT_EQ(row("lblEmp13T").cell(1).align, vp::Align::Left);
    EXPECT_EQ(row("lblEmp12T").cell(1).align, vp::Align::Centre);
    EXPECT_TRUE(row("lblHH10").cell(1).font.bold());
    EXPECT_FALSE(row("lblHH11").cell(1).font.bold());
    EXPECT_FALSE(row("lblAddTCap").cell(1).border);
    EXPECT_TRUE(row("lblLanPre2").cell(1).border);
}

TEST_F(Grid, ASecondBuildChangesNothing)
{
    vp::CellRow& lane = row("lblEmp3T");
    lane.setBack(10, vs::CellColour::SavedBlue);
    lane.setCaption(10, "12");
    row("lblLanPre2").setCellVisible(5, true);
    row("lblEmpTCap3").setCaption(5, "Clerk");
    row("lblEmpTCap3").setCellVisible(5, true);
    row("lblHH2").setCaption(40, "");

    // The rows are built again over changed cells; marks, captions and visibility set since the
    // first build must survive.
    vs::LoadLabel(vs::ui());

    EXPECT_EQ(lane.cell(10).back, vs::CellColour::SavedBlue);
    EXPECT_EQ(lane.cell(10).caption, "12");
    EXPECT_TRUE(row("lblLanPre2").cell(5).visible);
    EXPECT_EQ(row("lblEmpTCap3").cell(5).caption, "Clerk");
    EXPECT_TRUE(row("lblEmpTCap3").cell(5).visible);
    // Cell 40 was emptied and stays empty while cell 41 keeps the designed three spaces, so the
    // second build neither refills changed captions nor alters unchanged ones.
    EXPECT_EQ(row("lblHH2").cell(40).caption, "");
    EXPECT_EQ(row("lblHH2").cell(41).caption, "   ");
}

} // namespace
