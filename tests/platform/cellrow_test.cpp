// A calendar row of 72 painted cells in a panel of a shown window: where the cells lie, which
// cell a click reaches (as the user's click would be delivered), what is painted on the screen,
// and the errors of bad indexes and sizes.
#include "support/error_of.h"
#include "platform/cellrow.h"
#include "platform/error.h"
#include "support/qt_print.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using vp::VError;

using vt::errorOf;

constexpr vp::Colour kPanelGreen = 0x00FF00;
constexpr vp::Colour kWhite = 0xFFFFFF;
constexpr vp::Colour kRed = 0x0000FF;

// One row in a green panel of a shown window, its cell 1 designed 165 × 300 twips a little in
// from the panel's corner, so that the row's own origin is not the panel's.
class CellRowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(790, 120);
        window.move(0, 0);
        panel = new vp::Picture(&window);
        panel->setBackColour(kPanelGreen);
        panel->setGeometry(0, 40, 780, 40);
        row = new vp::CellRow(panel);
        vp::Cell design;
        design.twips = QRect(150, 75, 165, 300);
        design.back = kWhite;
        design.caption = "";
        design.tag = "M";
        row->designFirstCell(design);
    }

    void show()
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
    }

    // A left click where cell k's centre is, delivered to whatever lies on top there.
    void clickAtCell(int k)
    {
        QCoreApplication::processEvents();
        const QPoint global = row->mapToGlobal(row->cellCentre(k));
        QWidget* top = QApplication::widgetAt(global);
        if (!top) top = window.childAt(window.mapFromGlobal(global));
        ASSERT_NE(top, nullptr);
        QTest::mouseClick(top, Qt::LeftButton, {}, top->mapFromGlobal(global));
    }

    // What the screen shows at cell k's centre.
    QColor shownAtCell(int k)
    {
        QCoreApplication::processEvents();
        const QPoint p = row->mapTo(&window, row->cellCentre(k));
        const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
        return shot.pixelColor(p);
    }

    QWidget window;
    vp::Picture* panel = nullptr;
    vp::CellRow* row = nullptr;
};

TEST_F(CellRowTest, BuildingCopiesCellOneAlongTheRow)
{
    const struct {
        bool visible;
        bool blankCaption;
    } variants[] = {{true, false}, {false, true}};
    for (const auto& v : variants) {
        SCOPED_TRACE(testing::Message() << "visible " << v.visible << ", blank " << v.blankCaption);
        QWidget panelOnly;
        vp::CellRow r(&panelOnly);
        vp::Cell design;
        design.twips = QRect(0, 120, 165, 300);
        design.caption = "18";
        design.tag = "t";
        design.back = kRed;
        r.designFirstCell(design);
        r.buildCells(v.visible, v.blankCaption);
        EXPECT_TRUE(r.built());
        EXPECT_TRUE(r.cell(1).visible);
        EXPECT_EQ(r.cell(1).caption, "18");
        for (int k = 1; k <= vp::kCells; ++k) {
            EXPECT_EQ(r.cell(k).twips, QRect(160 * (k - 1), 120, 165, 300)) << "cell " << k;
            EXPECT_EQ(r.cell(k).back, kRed);
            EXPECT_EQ(r.cell(k).tag, "t");
            if (k == 1) continue;
            EXPECT_EQ(r.cell(k).visible, v.visible) << "cell " << k;
            EXPECT_EQ(r.cell(k).caption, v.blankCaption ? "" : "18") << "cell " << k;
        }

        // A second build leaves what was drawn since.
        r.setBack(5, kWhite);
        r.buildCells(!v.visible, !v.blankCaption);
        EXPECT_EQ(r.cell(5).back, kWhite);
        EXPECT_EQ(r.cell(6).visible, v.visible);
    }
}

TEST_F(CellRowTest, ClicksReportTheCellUnderThePointer)
{
    row->buildCells(true, false);
    show();
    QSignalSpy clicked(row, &vp::CellRow::cellClicked);
    for (int k : {1, 2, 3, 36, 71, 72}) {
        clicked.clear();
        clickAtCell(k);
        ASSERT_EQ(clicked.count(), 1) << "cell " << k;
        EXPECT_EQ(clicked[0][0].toInt(), k);
    }
}

TEST_F(CellRowTest, WhereCellsOverlapTheHigherIndexWins)
{
    row->buildCells(true, false);
    show();

    // Neighbours overlap by 5 twips: the first pixel column of every cell belongs to it.
    for (int k = 1; k <= vp::kCells; ++k) {
        const QRect r = vp::twipsToPx(row->cell(k).twips);
        const QPoint firstColumn = row->mapFrom(panel, QPoint(r.left(), r.center().y()));
        EXPECT_EQ(row->cellAt(firstColumn), k) << "first column of cell " << k;
    }

    // A higher cell moved over lower ones takes their clicks, a lower one widened does not.
    QSignalSpy clicked(row, &vp::CellRow::cellClicked);
    row->setCellLeft(10, row->cell(3).twips.left());
    row->setCellWidth(20, 165 * 4);
    clickAtCell(3);
    clickAtCell(21);
    ASSERT_EQ(clicked.count(), 2);
    EXPECT_EQ(clicked[0][0].toInt(), 10);
    EXPECT_EQ(clicked[1][0].toInt(), 21);

    // Hidden, it no longer covers them.
    row->setCellVisible(10, false);
    clicked.clear();
    clickAtCell(3);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][0].toInt(), 3);
}

TEST_F(CellRowTest, HiddenCellsTakeNoClicksTheyFallThroughToThePanel)
{
    row->buildCells(true, false);
    show();
    QSignalSpy clicked(row, &vp::CellRow::cellClicked);
    QSignalSpy panelClicked(panel, &vp::Picture::clicked);

    row->setCellVisible(5, false);
    clickAtCell(5);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(panelClicked.count(), 1);

    // With no cell left visible the row takes nothing at all.
    for (int k = 1; k <= vp::kCells; ++k) row->setCellVisible(k, false);
    clickAtCell(1);
    clickAtCell(40);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(panelClicked.count(), 3);

    row->setCellVisible(40, true);
    clickAtCell(40);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][0].toInt(), 40);
}

TEST_F(CellRowTest, EachCellIsPaintedFromItsOwnStateOnTheScreen)
{
    row->buildCells(true, false);
    show();
    EXPECT_EQ(shownAtCell(5), vp::toQColor(kWhite));

    // Changes after the row is on the screen must reach the screen, each repainting no more than
    // its own cell (read from the screen, not from a fresh paint of the whole row).
    row->setBack(5, kRed);
    EXPECT_EQ(shownAtCell(5), vp::toQColor(kRed));
    EXPECT_EQ(shownAtCell(4), vp::toQColor(kWhite));
    EXPECT_EQ(shownAtCell(6), vp::toQColor(kWhite));

    row->setCellVisible(7, false);
    EXPECT_EQ(shownAtCell(7), vp::toQColor(kPanelGreen)) << "a hidden cell shows the panel behind";

    row->setCellTop(9, 150);
    row->setCellHeight(9, 150);
    row->setBack(9, kRed);
    EXPECT_EQ(shownAtCell(9), vp::toQColor(kRed));

    row->setCellVisible(7, true);
    EXPECT_EQ(shownAtCell(7), vp::toQColor(kWhite));
    EXPECT_EQ(row->cell(4).back, kWhite);
    EXPECT_EQ(row->cell(5).tag, "M");
}

TEST_F(CellRowTest, BadIndexesAndNegativeSizesRaiseErrors)
{
    row->buildCells(true, false);
    const std::function<void(int)> byIndex[] = {
        [&](int k) { row->cell(k); },
        [&](int k) { row->setBack(k, kRed); },
        [&](int k) { row->setCaption(k, "1"); },
        [&](int k) { row->setTag(k, "1"); },
        [&](int k) { row->setCellVisible(k, false); },
        [&](int k) { row->setCellLeft(k, 0); },
        [&](int k) { row->setCellWidth(k, 100); },
        [&](int k) { row->cellCentre(k); },
    };
    for (int k : {0, -1, 73, 1000})
        for (size_t op = 0; op < std::size(byIndex); ++op)
            EXPECT_EQ(errorOf([&] { byIndex[op](k); }), vp::err::ControlArrayElementMissing)
                << "operation " << op << " on cell " << k;

    EXPECT_EQ(errorOf([&] { row->setCellWidth(3, -1); }), vp::err::InvalidPropertyValue);
    EXPECT_EQ(errorOf([&] { row->setCellHeight(3, -15); }), vp::err::InvalidPropertyValue);
    EXPECT_EQ(row->cell(3).twips, QRect(470, 75, 165, 300)) << "a refused size leaves the cell as it was";
    EXPECT_EQ(errorOf([&] { row->setCellWidth(3, 0); }), 0);
}

} // namespace
