// Tooltips under the pointer: cue cells and month headings.
#include "wired_window.h"

namespace {

// Tooltips adds nothing to WiredWindow; every test works on the freshly built main window.
class Tooltips : public vt::WiredWindow {};

// kCueRows lists the cell rows whose visible cells show their caption as a tooltip.
const char* const kCueRows[] = {"lblLanPre1", "lblLanPre2", "lblLanPre3", "lblLanPre4", "lblLanPre5", "lblLanPre6",
                                "lblAddPre2", "lblAddPre3", "lblAddPre4", "lblAddPre5", "lblAddPre6", "lblHHPre3",
                                "lblHHPre4",  "lblHHPre5",  "lblEmpPre4", "lblEmpPre5", "lblEmpPre6"};

// moveOverCell sends a synthetic mouse move at the centre of cell k straight to the row, in local
// and mapped global coordinates. No real pointer or event loop is involved.
void moveOverCell(vp::CellRow* row, int k)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(row->cellCentre(k)), QPointF(row->mapToGlobal(row->cellCentre(k))),
                  Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(row, &e);
}

TEST_F(Tooltips, ShownCueCellsShowTheirCaptionAsTooltip)
{
    // k starts at 3 and grows by 4 per row, so the 17 rows test cells 3, 7, and so on up to 67.
    int k = 3;
    for (const char* name : kCueRows) {
        SCOPED_TRACE(name);
        vp::CellRow* row = ui().byName().row(name);
        const QString caption = QString("Clerk, Acme Feed (%1)").arg(name);
        row->setCaption(k, caption);
        row->setCellVisible(k, true);
        moveOverCell(row, k);
        // The tooltip is filled in by the pointer move, not by setCaption.
        EXPECT_EQ(row->cell(k).tooltip, caption);
        k += 4;
    }
}

TEST_F(Tooltips, CueTooltipFollowsARedrawnCaptionAndHiddenCellsGetNone)
{
    vp::CellRow* row = ui().byName().row("lblAddPre4");
    row->setCaption(20, "12 Elm St");
    row->setCellVisible(20, true);
    moveOverCell(row, 20);
    // A redrawn caption leaves the old tooltip in place until the pointer moves over the cell
    // again.
    row->setCaption(20, "40 Oak Ave"); // a redraw
    EXPECT_EQ(row->cell(20).tooltip, "12 Elm St");
    moveOverCell(row, 20);
    EXPECT_EQ(row->cell(20).tooltip, "40 Oak Ave");
    // An empty caption gives an empty tooltip on the next move.
    row->setCaption(20, "");
    moveOverCell(row, 20);
    EXPECT_EQ(row->cell(20).tooltip, "");

    // Cell 21 gets a caption, but setCellVisible is never called for it, so it gets no tooltip.
    row->setCaption(21, "hidden text"); // drawn but never shown
    moveOverCell(row, 21);
    EXPECT_EQ(row->cell(21).tooltip, "");
}

TEST_F(Tooltips, MonthHeadingsTellHowLongAgoTheirQuarterLies)
{
    // Months j = 1 to 24 of each heading fall into quarters of three months: months 1-3 read 2 1/4
    // years ago, months 4-6 read 2 years, and so on down to months 22-24 at 6 months. For example,
    // lblMonth(333) is month 9 of the heading that starts at 325, giving 1 3/4 years ago.
    const struct {
        int index;
        const char* tooltip;
    } cases[] = {
        {1, "2 1/4 years ago"},   {101, "2 1/4 years ago"}, {125, "2 1/4 years ago"}, {3, "2 1/4 years ago"},
        {4, "2 years ago"},       {130, "2 years ago"},     {7, "1 3/4 years ago"},   {333, "1 3/4 years ago"},
        {10, "1 1/2 years ago"},  {134, "1 1/2 years ago"}, {112, "1 1/2 years ago"}, {13, "1 1/4 years ago"},
        {437, "1 1/4 years ago"}, {18, "1 year ago"},       {240, "1 year ago"},      {19, "9 months ago"},
        {545, "9 months ago"},    {24, "6 months ago"},     {148, "6 months ago"},    {648, "6 months ago"},
    };
    for (const auto& c : cases) {
        auto* label = ui().byName().get<vp::Label>("lblMonth", c.index);
        // The mouse move is what sets the label's tooltip before it is read.
        moveOver(label, {3, 3});
        EXPECT_EQ(label->toolTip(), c.tooltip) << "lblMonth(" << c.index << ")";
    }
}

TEST_F(Tooltips, EveryMonthLabelOfEveryHeadingAgreesWithTheFirstHeading)
{
    // firsts holds the starting index of each heading, and start + j - 1 is month j of that
    // heading. For example, start 225 with j = 24 gives lblMonth(248).
    const int firsts[] = {1, 101, 125, 225, 325, 425, 525, 625};
    for (int j = 1; j <= 24; ++j) {
        auto* first = ui().byName().get<vp::Label>("lblMonth", j);
        moveOver(first, {3, 3});
        // If this tooltip were empty, matching empty tooltips would pass unnoticed, so the test
        // stops here instead.
        ASSERT_FALSE(first->toolTip().isEmpty()) << j;
        for (int start : firsts) {
            auto* label = ui().byName().get<vp::Label>("lblMonth", start + j - 1);
            moveOver(label, {3, 3});
            EXPECT_EQ(label->toolTip(), first->toolTip()) << "lblMonth(" << start + j - 1 << ")";
        }
    }
}

} // namespace
