// Spells without an employer through the real window: mark cells on either row or begin a spell
// from the type list, type, press OK, read the row back and look at both rows and their stars.
#include "support/domain_fixture.h"

#include "shell/state/case_state.h"
#include "shell/calendar/cell_colours.h"

#include <QListWidget>
#include <QTest>

using vt::DomainTest;
using namespace vs::CellColour;
using vs::seasonColour;

namespace {

const QString kLooking = "lblUnemp";
const QString kNotLooking = "lblUnemp2";

class NoEmployer : public DomainTest {
protected:
    NoEmployer() : DomainTest(4, "tblUnemployment", "picUnemp") {}
    // Marks start..end on `row`, types the note and presses OK.
    void addSpell(const QString& row, int start, int end, const QString& note = {})
    {
        clickCell(row, start);
        clickCell(row, end);
        type("txtUnemp", note);
        clickButton("cmdOK", 4);
    }
    // Spells stored outside the window (type, SIndex, EIndex), drawn on entering the tab.
    void storeSpells(const QStringList& values)
    {
        for (const QString& v : values)
            db.exec("INSERT INTO tblUnemployment (SampleID, Type, SIndex, EIndex) VALUES ('0013-002', " + v + ")");
        selectTab(3);
        selectTab(4);
    }
    // A job shown on the employment cue row of this tab over first..last (the employment timeline
    // draws it in the program).
    void showJob(int first, int last)
    {
        for (int k = first; k <= last; ++k) f().row("lblEmpPre4")->setCellVisible(k, true);
    }
    void chooseType(int item)
    {
        auto* box = f().get<QListWidget>("ListBox1", 0);
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(box->item(item)).center());
    }
    int pending() const { return vs::cs().gRsUnemp ? vs::cs().gRsUnemp->editMode() : int(vp::EditNone); }

    // A red "*" on yellow.
    void expectStar(const QString& row, int k)
    {
        EXPECT_EQ(cell(row, k).back, SelectYellow) << row.toStdString() << " " << k;
        EXPECT_EQ(cell(row, k).fore, ConflictRed) << row.toStdString() << " " << k;
        EXPECT_EQ(cell(row, k).caption, "*") << row.toStdString() << " " << k;
    }
    void expectYellow(const QString& row, int k)
    {
        EXPECT_EQ(cell(row, k).back, SelectYellow) << row.toStdString() << " " << k;
        EXPECT_NE(cell(row, k).caption, "*") << row.toStdString() << " " << k;
    }
};

TEST_F(NoEmployer, MarkedLookingSpellIsStoredDrawnReopenedEditedAndDeleted)
{
    clickCell(kLooking, 25);
    EXPECT_EQ(cell(kLooking, 25).back, SelectYellow);
    clickCell(kLooking, 27);
    EXPECT_TRUE(panelOpen());
    ASSERT_EQ(pending(), vp::EditAdd);
    EXPECT_EQ(vs::cs().gRsUnemp->field("Type").toString(), "Looking");
    type("txtUnemp", "looked at the mill");
    type("txtDD", "4", 4);
    clickButton("cmdOK", 4);

    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(
        field("SampleID || '|' || Type || '|' || SMonth || '|' || SIndex || '|' || EIndex || '|' || typeof(EIndex)",
              "1"),
        "0013-002|Looking|SEP|25|27|text");
    EXPECT_EQ(field("cSDate || '|' || cEDate", "1"), "1996-09-01|1996-09-21");
    EXPECT_EQ(field("SYear || SBy3rd || '|' || EYear || EMonth || Eby3rd", "1"), "1996First|1996SEPLast");
    EXPECT_EQ(field("Note || '|' || DD || '|' || WW", "1"), "looked at the mill|4.0|0.0");
    expectDrawn(kLooking, 25, 27, SavedBlue, "27");
    expectEmpty(kLooking, {24, 28});
    expectEmpty(kNotLooking, {24, 25, 26, 27, 28});
    EXPECT_FALSE(panelOpen());
    EXPECT_EQ(f().text("txtUnemp"), "");
    EXPECT_EQ(f().text("txtYear", 4), "");

    // Reopened: the panel shows it, its cells turn yellow, and an edit keeps its type.
    clickCell(kLooking, 26);
    EXPECT_TRUE(panelOpen());
    ASSERT_EQ(pending(), vp::EditInProgress);
    EXPECT_EQ(f().text("cboMonth", 4), "SEP");
    EXPECT_EQ(f().text("cbo3rd1", 4), "Last");
    EXPECT_EQ(f().text("txtDD", 4), "4");
    EXPECT_EQ(f().text("txtWW", 4), "0");
    EXPECT_EQ(f().text("txtUnemp"), "looked at the mill");
    for (int k = 25; k <= 27; ++k) expectYellow(kLooking, k);
    type("txtUnemp", "no longer looking by October");
    f().setText("cboMonth1", "OCT", 4);
    f().setText("cbo3rd1", "Middle", 4);
    clickButton("cmdOK", 4);
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(field("Type || '|' || EIndex || '|' || cEDate || '|' || Note", "1"),
              "Looking|29|1996-10-11|no longer looking by October");
    expectDrawn(kLooking, 25, 29, SavedBlue, "29");

    clickCell(kLooking, 29);
    clickButton("cmdDelete", 4);
    EXPECT_EQ(rows(), 0);
    EXPECT_FALSE(panelOpen());
    expectEmpty(kLooking, {25, 27, 29});
}

TEST_F(NoEmployer, TypeListBeginsASpellOfItsTypeAndStandsAsideWhileOneIsPending)
{
    clickButton("cmdNew", 4);
    chooseType(1);
    EXPECT_TRUE(f().get("ListBox1", 0)->isHidden());
    EXPECT_TRUE(panelOpen());
    ASSERT_EQ(pending(), vp::EditAdd);
    type("txtYear", "1997", 4);
    f().setText("cboMonth", "MAR", 4);
    type("txtDay", "15", 4);
    type("txtYear1", "P", 4);
    f().setText("cboMonth1", "DEC", 4);
    f().setText("cbo3rd1", "Last", 4);
    clickButton("cmdOK", 4);
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(field("Type || '|' || SIndex || '|' || EIndex || '|' || cSDate || '|' || cEDate", "1"),
              "Not Looking|44|72|1997-03-15|1997-12-31");
    expectDrawn(kNotLooking, 44, 72, SavedBlue, "72");
    expectEmpty(kLooking, {44, 72});

    // The list shown when a spell is marked is put away as the panel opens ...
    clickButton("cmdNew", 4);
    ASSERT_FALSE(f().get("ListBox1", 0)->isHidden());
    clickCell(kLooking, 3);
    clickCell(kLooking, 5);
    EXPECT_TRUE(f().get("ListBox1", 0)->isHidden());
    ASSERT_EQ(pending(), vp::EditAdd);
    // ... and a choice in it while the spell is pending drops nothing.
    f().get("ListBox1", 0)->setVisible(true);
    chooseType(1);
    ASSERT_EQ(pending(), vp::EditAdd);
    EXPECT_EQ(vs::cs().gRsUnemp->field("Type").toString(), "Looking");
    EXPECT_EQ(f().text("cboMonth", 4), "JAN");
    EXPECT_EQ(f().text("cbo3rd1", 4), "Middle");
    clickButton("cmdOK", 4);
    EXPECT_EQ(field("Type || '|' || SIndex || '|' || EIndex", "SIndex=3"), "Looking|3|5");

    // Opening a spell puts the list away too.
    clickButton("cmdNew", 4);
    clickCell(kNotLooking, 50);
    EXPECT_TRUE(panelOpen());
    EXPECT_TRUE(f().get("ListBox1", 0)->isHidden());
    clickButton("cmdCancel", 4);
}

TEST_F(NoEmployer, JobCellsTurnTheSpellRedAndStarTheCellsWhileMarking)
{
    showJob(1, 20);
    clickCell(kLooking, 18);
    expectStar(kLooking, 18);
    clickCell(kLooking, 22);
    for (int k = 18; k <= 20; ++k) expectStar(kLooking, k);
    for (int k = 21; k <= 22; ++k) expectYellow(kLooking, k);
    expectEmpty(kNotLooking, {18, 20, 22});
    clickButton("cmdOK", 4);

    expectDrawn(kLooking, 18, 20, ConflictRed, "22");
    expectDrawn(kLooking, 21, 22, SavedBlue, "22");

    // A red cell opens its spell like a blue one; its job cells show stars again.
    clickCell(kLooking, 19);
    EXPECT_TRUE(panelOpen());
    EXPECT_EQ(f().text("cboMonth", 4), "JUN");
    for (int k = 18; k <= 20; ++k) expectStar(kLooking, k);
    for (int k = 21; k <= 22; ++k) expectYellow(kLooking, k);
    // Cancel draws the spell as before.
    clickButton("cmdCancel", 4);
    expectDrawn(kLooking, 18, 20, ConflictRed, "22");
    expectDrawn(kLooking, 21, 22, SavedBlue, "22");
    EXPECT_EQ(rows(), 1);
}

TEST_F(NoEmployer, SpellsOnTheOtherRowStarTheCellsWhileMarking)
{
    // Not Looking 30..33 alone (blue); Looking 41..41 and Not Looking 41..43 share cell 41 (red).
    storeSpells({"'Not Looking', 30, '33'", "'Looking', 41, '41'", "'Not Looking', 41, '43'"});
    expectDrawn(kNotLooking, 30, 33, SavedBlue, "33");
    expectDrawn(kNotLooking, 41, 41, ConflictRed, "43");
    expectDrawn(kNotLooking, 42, 43, SavedBlue, "43");
    expectDrawn(kLooking, 41, 41, ConflictRed, "41");

    // The start across from a spell shows a star.
    clickCell(kLooking, 31);
    expectStar(kLooking, 31);
    // The range: stars across from blue; this row's own saved cell plain red where the other
    // row is red; yellow elsewhere.
    clickCell(kLooking, 44);
    for (int k : {31, 32, 33, 42, 43}) expectStar(kLooking, k);
    for (int k : {34, 39, 40, 44}) expectYellow(kLooking, k);
    EXPECT_EQ(cell(kLooking, 41).back, ConflictRed);
    EXPECT_EQ(cell(kLooking, 41).caption, "41");
    clickButton("cmdOK", 4);

    ASSERT_EQ(rows(), 4);
    EXPECT_EQ(field("Type", "SIndex=31"), "Looking");
    expectDrawn(kLooking, 31, 33, ConflictRed, "44");
    expectDrawn(kLooking, 34, 40, SavedBlue, "44");
    expectDrawn(kLooking, 42, 43, ConflictRed, "44");
    expectDrawn(kLooking, 44, 44, SavedBlue, "44");
    expectDrawn(kNotLooking, 30, 30, SavedBlue, "33");
    expectDrawn(kNotLooking, 31, 33, ConflictRed, "33");
}

TEST_F(NoEmployer, BothRowsHoldingASpellTurnRedOnBoth)
{
    addSpell(kLooking, 10, 20, "looking");
    addSpell(kNotLooking, 15, 25, "not looking");
    expectDrawn(kLooking, 10, 14, SavedBlue, "20");
    expectDrawn(kLooking, 15, 20, ConflictRed, "20");
    expectDrawn(kNotLooking, 15, 20, ConflictRed, "25");
    expectDrawn(kNotLooking, 21, 25, SavedBlue, "25");
    expectEmpty(kLooking, {9, 21});
    expectEmpty(kNotLooking, {14, 26});

    // Opening one stars its shared cells; the other row stays as drawn.
    clickCell(kNotLooking, 22);
    EXPECT_EQ(f().text("txtUnemp"), "not looking");
    for (int k = 15; k <= 20; ++k) expectStar(kNotLooking, k);
    for (int k = 21; k <= 25; ++k) expectYellow(kNotLooking, k);
    expectDrawn(kLooking, 10, 14, SavedBlue, "20");
    expectDrawn(kLooking, 15, 20, ConflictRed, "20");
    clickButton("cmdCancel", 4);
    expectDrawn(kNotLooking, 15, 20, ConflictRed, "25");
}

TEST_F(NoEmployer, SpellsEndingInOneCellOpenByTheirOwnRow)
{
    struct Case {
        const char* what;
        bool cellsKnowTheirRows;
    };
    // Also found by key and type when a cell knows no stored row (the Not Looking spell is
    // stored first, so a key alone would find it).
    const Case cases[] = {{"by stored row", true}, {"by key and type", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db.exec("DELETE FROM tblUnemployment");
        db.exec(
            "INSERT INTO tblUnemployment (SampleID, Type, SYear, SMonth, SBy3rd, EYear, EMonth, Eby3rd, SIndex, EIndex, "
            "Note) VALUES "
            "('0013-002', 'Not Looking', '1996', 'MAR', 'Middle', '1996', 'APR', 'First', 8, '10', 'not looking'),"
            "('0013-002', 'Looking', '1996', 'FEB', 'Middle', '1996', 'APR', 'First', 5, '10', 'looking')");
        selectTab(3);
        selectTab(4);
        expectDrawn(kLooking, 5, 7, SavedBlue, "10");
        expectDrawn(kLooking, 8, 10, ConflictRed, "10");
        expectDrawn(kNotLooking, 8, 10, ConflictRed, "10");
        if (!c.cellsKnowTheirRows)
            for (int k = 1; k <= 72; ++k) {
                f().row(kLooking)->setRowId(k, 0);
                f().row(kNotLooking)->setRowId(k, 0);
            }

        clickCell(kLooking, 9);
        EXPECT_EQ(f().text("txtUnemp"), "looking");
        EXPECT_EQ(f().text("cboMonth", 4), "FEB");
        // Only the opened spell's cells are marked.
        expectYellow(kLooking, 6);
        expectStar(kLooking, 9);
        expectDrawn(kNotLooking, 8, 10, ConflictRed, "10");
        type("txtUnemp", "looking, edited");
        clickButton("cmdOK", 4);
        EXPECT_EQ(field("Note", "Type='Looking'"), "looking, edited");
        EXPECT_EQ(field("Note", "Type='Not Looking'"), "not looking");
        if (!c.cellsKnowTheirRows)
            for (int k = 1; k <= 72; ++k) f().row(kNotLooking)->setRowId(k, 0);

        clickCell(kNotLooking, 9);
        EXPECT_EQ(f().text("txtUnemp"), "not looking");
        EXPECT_EQ(f().text("cboMonth", 4), "MAR");
        expectStar(kNotLooking, 9);
        expectDrawn(kLooking, 5, 7, SavedBlue, "10");
        clickButton("cmdDelete", 4);
        ASSERT_EQ(rows(), 1);
        EXPECT_EQ(field("Type || '|' || Note", "1"), "Looking|looking, edited");
        expectDrawn(kLooking, 5, 10, SavedBlue, "10");
        expectEmpty(kNotLooking, {8, 9, 10});
    }
}

TEST_F(NoEmployer, TwoSpellsOfOneRowEndingInOneCellStayReachable)
{
    addSpell(kLooking, 5, 10, "first");
    // A click on the first spell would open it: the second is begun from the list and typed.
    clickButton("cmdNew", 4);
    chooseType(0);
    type("txtYear", "1996", 4);
    f().setText("cboMonth", "MAR", 4);
    f().setText("cbo3rd", "Middle", 4);
    type("txtYear1", "1996", 4);
    f().setText("cboMonth1", "APR", 4);
    type("txtUnemp", "second");
    clickButton("cmdOK", 4);
    ASSERT_EQ(rows(), 2);
    // Overlapping spells of one row are no conflict.
    expectDrawn(kLooking, 5, 10, SavedBlue, "10");

    clickCell(kLooking, 6);
    EXPECT_EQ(f().text("txtUnemp"), "first");
    clickButton("cmdCancel", 4);
    clickCell(kLooking, 9);
    EXPECT_EQ(f().text("txtUnemp"), "second");
    clickButton("cmdDelete", 4);
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(field("Note", "1"), "first");
}

TEST_F(NoEmployer, OnlyTheTwoTypesAreDrawnAndAReversedSpellFromMinToMax)
{
    storeSpells({"'looking', 2, '4'", "NULL, 6, '8'", "'Other', 10, '12'", "'Not Looking', 20, '16'"});
    expectEmpty(kLooking, {2, 3, 4, 6, 8, 10, 12, 16, 20});
    expectEmpty(kNotLooking, {2, 4, 6, 8, 10, 12, 15, 21});
    expectDrawn(kNotLooking, 16, 20, SavedBlue, "16");
    EXPECT_TRUE(boxes().shown.empty());
}

TEST_F(NoEmployer, LeavingWithADateThatCannotBeFormedStoresNothingAndStays)
{
    addSpell(kLooking, 4, 6, "dated");
    ASSERT_EQ(field("cSDate", "1"), "1996-02-01");

    clickCell(kLooking, 5);
    type("txtYear", "P", 4);
    type("txtDay", "5", 4);
    // Leaving the tab is refused as OK is: the date is named, the stored spell is unchanged and
    // the edit stays open on the tab.
    selectTab(5);
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().shown[0].text, "The start date 5 FEB P is not a date.");
    EXPECT_EQ(w().SSTab1().tab(), 4);
    EXPECT_EQ(f().text("txtYear", 4), "P");
    EXPECT_EQ(field("SYear || '|' || SDay || '|' || SIndex", "1"), "1996||4");
    EXPECT_EQ(field("cSDate", "1"), "1996-02-01");
}

TEST_F(NoEmployer, LeavingTheTabSavesASpellWithAStartYearAndCancelsOneWithout)
{
    clickCell(kNotLooking, 30);
    clickCell(kNotLooking, 32);
    selectTab(5);
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(field("Type || '|' || SIndex || '|' || EIndex", "1"), "Not Looking|30|32");
    selectTab(4);
    expectDrawn(kNotLooking, 30, 32, SavedBlue, "32");
    EXPECT_FALSE(panelOpen());

    clickCell(kNotLooking, 31);
    type("txtYear", "", 4);
    type("txtUnemp", "lost");
    selectTab(5);
    selectTab(4);
    EXPECT_EQ(field("SYear || '|' || ifnull(Note, '')", "1"), "1996|");
    expectDrawn(kNotLooking, 30, 32, SavedBlue, "32");
}

} // namespace
