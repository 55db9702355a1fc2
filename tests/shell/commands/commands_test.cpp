// New, the type choosers, settling a pending entry and the guard before a case is open.
#include "support/app_fixture.h"

#include "shell/state/case_state.h"
#include "shell/calendar/cell_colours.h"
#include "shell/commands/lookup.h"
#include "shell/marking/pick_row.h"
#include "platform/controls.h"

#include <QListWidget>
#include <QTest>

using vt::AppTest;

namespace {

class Commands : public AppTest {
protected:
    // Every test here starts with case 0013-002 open; the ASSERT stops the test if opening fails.
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(openCase("0013-002"));
    }
    void chooseItem(int list, int item)
    {
        // ListBox1 is indexed by chooser: list 0 belongs to tab 4 and list 1 to tab 5, as the
        // chooser test uses them.
        auto* box = f().get<QListWidget>("ListBox1", list);
        ASSERT_FALSE(box->isHidden());
        // The click goes to the list's viewport, which takes a list widget's mouse input, at the
        // item's centre; a hidden list takes no click, hence the check above.
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(box->item(item)).center());
    }
};

TEST_F(Commands, NewNumbersMembersAndJobsOneAboveTheHighest)
{
    struct Case {
        int tab;
        QString table, keyField;
        QStringList stored;
        QString expected; // "" : nothing is begun
    };
    // The rule is one above the highest number, not the count: 1, 2 and 7 give 8, and 9 and 10
    // give 11, so numbers compare as numbers, not as text where "9" sorts after "10"; member 20 or
    // no jobs at all begins nothing.
    const Case cases[] = {
        {2, "tblHHComposition", "PerNum", {"1", "2", "7"}, "8"},
        {2, "tblHHComposition", "PerNum", {"20"}, ""}, // no row for a 21st member
        {3, "tblEmployment", "JobNum", {"9", "10"}, "11"},
        {3, "tblEmployment", "JobNum", {}, ""},
    };
    for (const Case& c : cases) {
        // Each case empties the table first, so rows left by an earlier case cannot raise the
        // highest number.
        db.exec("DELETE FROM " + c.table);
        for (const QString& n : c.stored)
            db.exec("INSERT INTO " + c.table + " (SampleID, " + c.keyField + ") VALUES ('0013-002', '" + n + "')");
        // Another case's higher numbers do not count.
        db.exec("INSERT INTO " + c.table + " (SampleID, " + c.keyField + ") VALUES ('0013-003', '99')");
        selectTab(c.tab);
        clickButton("cmdNew", c.tab);
        // Household members are on tab 2 in gRsHH, jobs on tab 3 in gRsEmp.
        vs::RecordsetSlot& slot = c.tab == 2 ? vs::cs().gRsHH : vs::cs().gRsEmp;
        if (c.expected.isEmpty()) {
            EXPECT_EQ(slot->editMode(), vp::EditNone);
            // When nothing is begun, panel 1 of the tab stays shown; a begun row hides it, as
            // checked below.
            EXPECT_FALSE(f().get(c.tab == 2 ? "picHH" : "picEmp", 1)->isHidden());
            continue;
        }
        ASSERT_EQ(slot->editMode(), vp::EditAdd) << c.expected.toStdString();
        EXPECT_EQ(slot->field(c.keyField).toString(), c.expected);
        EXPECT_EQ(slot->field("SampleID").toString(), "0013-002");
        if (c.tab == 3) {
            EXPECT_EQ(slot->field("PosNum").toString(), "1");
        }
        EXPECT_TRUE(f().get(c.tab == 2 ? "picHH" : "picEmp", 1)->isHidden());
        // Cancelled so the next case does not start over a pending row.
        clickButton("cmdCancel", c.tab);
    }
}

TEST_F(Commands, ChoosersShowHideAndBeginTypedRows)
{
    selectTab(4);
    clickButton("cmdNew", 4);
    EXPECT_FALSE(f().get("ListBox1", 0)->isHidden());
    // A second New while the chooser is open hides it and begins no row; gRsUnemp may not exist
    // yet, so null also counts as nothing begun.
    clickButton("cmdNew", 4);
    EXPECT_TRUE(f().get("ListBox1", 0)->isHidden());
    EXPECT_TRUE(!vs::cs().gRsUnemp || vs::cs().gRsUnemp->editMode() == vp::EditNone);

    clickButton("cmdNew", 4);
    // Item 1 of list 0 begins a row of type "Not Looking"; item 2 of list 1, on tab 5, gives "Laid
    // Off".
    chooseItem(0, 1);
    EXPECT_TRUE(f().get("ListBox1", 0)->isHidden());
    ASSERT_EQ(vs::cs().gRsUnemp->editMode(), vp::EditAdd);
    EXPECT_EQ(vs::cs().gRsUnemp->field("Type").toString(), "Not Looking");
    EXPECT_TRUE(f().get("picUnemp", 1)->isHidden());
    clickButton("cmdCancel", 4);

    selectTab(5);
    clickButton("cmdNew", 5);
    chooseItem(1, 2);
    ASSERT_EQ(vs::cs().gRsTA->editMode(), vp::EditAdd);
    EXPECT_EQ(vs::cs().gRsTA->field("Type").toString(), "Laid Off");
}

TEST_F(Commands, EndingTheProgramOrOpeningAnotherCaseKeepsWhatWasTyped)
{
    // A start click on cell 10 and an end click on 12, then the event typed; OK is never pressed.
    const auto markAndType = [&](const QString& event) {
        selectTab(0);
        clickCell("lblLan", 10);
        clickCell("lblLan", 12);
        type("txtLan", event, 0);
    };
    markAndType("before exit");
    w().cmdExit->trigger();
    // The exit stored the entry and ended the program once, and the test goes on after it.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(scalar("SELECT count(*) FROM tblLandmark WHERE Event='before exit'"), "1");

    clickCell("lblLan", 20);
    clickCell("lblLan", 21);
    type("txtLan", "before another case", 0);
    ASSERT_TRUE(openCase("0013-003"));
    // The entry is stored under the case it was typed in, 0013-002, not the case opened after it.
    EXPECT_EQ(scalar("SELECT SampleID FROM tblLandmark WHERE Event='before another case'"), "0013-002");
    // The new case starts with an empty event box and panel 1 of the landmark tab shown again.
    EXPECT_EQ(f().text("txtLan", 0), "");
    EXPECT_FALSE(f().get("picLan", 1)->isHidden());

    markAndType("before quit");
    clickButton("cmdQuit1");
    // Quit stores under the case now open, 0013-003.
    EXPECT_EQ(scalar("SELECT SampleID FROM tblLandmark WHERE Event='before quit'"), "0013-003");

    markAndType("before closing");
    w().close();
    EXPECT_EQ(scalar("SELECT count(*) FROM tblLandmark WHERE Event='before closing'"), "1");
}

TEST_F(Commands, EnteringTabsShowsTheHeadingStripAndResetsTheHealthQuestions)
{
    selectTab(3);
    EXPECT_FALSE(f().get("picHeading", 2)->isHidden());
    selectTab(0);
    EXPECT_TRUE(f().get("picHeading", 2)->isHidden());

    // Tab 2 of SSTab2 is picked first, so the return to tab 0 on entering tab 6 can be seen.
    w().SSTab2().setTab(2);
    selectTab(6);
    EXPECT_FALSE(f().get("picHeading", 2)->isHidden());
    EXPECT_EQ(w().SSTab2().tab(), 0);
    for (int q = 1; q <= 4; ++q) {
        // Health tabs 1 to 4 are disabled, and neither yes nor no is set on any of them.
        EXPECT_FALSE(w().SSTab2().tabEnabledFlag(q)) << q;
        EXPECT_FALSE(f().get<vp::OptionButton>("optYes", q)->value()) << q;
        EXPECT_FALSE(f().get<vp::OptionButton>("optNo", q)->value()) << q;
    }
}

TEST_F(Commands, ALookupOnTheHealthTabLeavesNoAnswerOfThePreviousCase)
{
    selectTab(6);
    // An answer is set and its tab enabled by hand; opening another case must undo both.
    f().get<vp::OptionButton>("optYes", 1)->setValue(true);
    w().SSTab2().setTabEnabledFlag(1, true);
    ASSERT_TRUE(openCase("0013-003"));
    EXPECT_FALSE(f().get<vp::OptionButton>("optYes", 1)->value());
    EXPECT_FALSE(w().SSTab2().tabEnabledFlag(1));
    EXPECT_EQ(w().SSTab2().tab(), 0);
}

TEST_F(Commands, AnEntryWhoseSaveFailsOnLeavingStaysOpenToBePutRight)
{
    // The trigger aborts only an insert whose Event is 'refused', so this entry fails to store
    // while any other event passes.
    db.exec("CREATE TRIGGER refuse BEFORE INSERT ON tblLandmark WHEN NEW.Event = 'refused' "
            "BEGIN SELECT RAISE(ABORT, 'refused by the store'); END");
    clickCell("lblLan", 10);
    clickCell("lblLan", 12);
    type("txtLan", "refused", 0);
    // Leaving the tab tries to store the pending entry, and the refusal is shown under the step's
    // name.
    selectTab(1);
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().shown[0].title, "Error-savLan!");
    // Opening another case now would drop the entry: it is tried again and the lookup waits.
    vs::setLookupRunner([](vs::SampleFind&) { ADD_FAILURE() << "the lookup opened over an unsaved entry"; });
    // The save is tried again, which shows a second box, and the lookup runner is never reached.
    vs::cmdOpen_Click();
    EXPECT_EQ(boxes().shown.size(), 2u);

    selectTab(0);
    EXPECT_EQ(f().text("txtLan", 0), "refused");
    EXPECT_EQ(vs::cs().gRsLan->editMode(), vp::EditAdd);
    // Panel 1 stays hidden while the add is pending.
    EXPECT_TRUE(f().get("picLan", 1)->isHidden());
    type("txtLan", "accepted", 0);
    clickButton("cmdOK", 0);
    // The same pending add, now with an accepted event, stores the cells first clicked, 10 and 12.
    EXPECT_EQ(scalar("SELECT SIndex || '-' || EIndex FROM tblLandmark WHERE Event='accepted'"), "10-12");
}

TEST_F(Commands, ACancelledLookupRedrawsTheTabItSettled)
{
    clickCell("lblLan", 5);
    clickCell("lblLan", 6);
    type("txtLan", "Saved", 0);
    clickButton("cmdOK", 0);
    clickCell("lblLan", 4);
    clickCell("lblLan", 9); // no event typed: settling discards it
    vs::setLookupRunner([](vs::SampleFind& d) { QTest::mouseClick(d.cmdCancel, Qt::LeftButton); });
    // Opening settles the pending 4 to 9 by discarding it, before the lookup that the runner
    // cancels at once.
    vs::cmdOpen_Click();
    // Cell 4 is back to its plain season colour while cell 5, within the saved 5 to 6, keeps the
    // saved blue, so the tab was redrawn.
    EXPECT_EQ(f().row("lblLan")->cell(4).back, vs::seasonColour(4));
    EXPECT_EQ(f().row("lblLan")->cell(5).back, vs::CellColour::SavedBlue);
    clickCell("lblLan", 5);
    // The saved record still opens from its cell.
    EXPECT_EQ(f().text("txtLan", 0), "Saved");
}

TEST_F(Commands, CancelledLookupChangesNothing)
{
    vs::setLookupRunner([](vs::SampleFind& d) {
        d.show();
        // 0013003 is typed without its dash and then cancelled, so neither the box nor gSampleID
        // may move off 0013-002.
        d.txtSampleID->setValue("0013003");
        QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
    });
    vs::cmdOpen_Click();
    EXPECT_EQ(f().text("txtSampleID"), "0013-002");
    EXPECT_EQ(vs::cs().gSampleID, "0013-002");
}

TEST(BeforeACaseIsOpen, TabsAndCommandsAreOutOfReach)
{
    vt::ScriptedServices services;
    vt::TempDatabase db;
    // The end action is replaced with one that does nothing.
    vs::setEndProgram([] {});
    auto program = vs::Program::start(db.dir(), vs::SplashMode::Modeless);
    ASSERT_TRUE(program);
    EXPECT_FALSE(vs::frmMain().SSTab1().isEnabled());
    EXPECT_FALSE(vs::ui().byName().get("cmdNew", 0)->isEnabled());
    // Even driven directly, a command does nothing without a case.
    vs::clickCell("lblLan", 5);
    // A cell driven without a case keeps its season colour, and no message box appears.
    EXPECT_EQ(vs::ui().byName().row("lblLan")->cell(5).back, vs::seasonColour(5));
    EXPECT_TRUE(services.boxes().shown.empty());
}

} // namespace

namespace {

class OpenedRecords : public vt::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(openCase("0013-002"));
    }
    // The back colour of cell k of the named row.
    vp::Colour back(const QString& row, int k) { return f().row(row)->cell(k).back; }
};

// Each tab keeps the record its click opened: cancelling on one tab turns back exactly that
// tab's record, whatever was opened on another tab in between.
TEST_F(OpenedRecords, CancelTurnsBackTheRecordOpenedOnItsOwnTab)
{
    clickCell("lblLan", 5);
    clickCell("lblLan", 8);
    type("txtLan", "Kept", 0);
    clickButton("cmdOK", 0);
    // The trigger refuses only an update that sets Event to 'refused', so the stored "Kept"
    // landmark cannot take that change.
    db.exec("CREATE TRIGGER refuse BEFORE UPDATE ON tblLandmark WHEN NEW.Event = 'refused' "
            "BEGIN SELECT RAISE(ABORT, 'refused by the store'); END");
    // Cell 6 lies within the stored 5 to 8, so this click opens that record for edit.
    clickCell("lblLan", 6);
    type("txtLan", "refused", 0);
    selectTab(1); // the save is refused: the landmark stays open
    ASSERT_EQ(boxes().shown.size(), 1u);

    clickCell("lblAddT", 20);
    clickCell("lblAddT", 22);
    type("txtRes", "Leeds", 1);
    clickButton("cmdOK", 1);
    // Clicking inside the stored Leeds period, 20 to 22, opens it in yellow; cancel turns back
    // only this tab's record, to saved blue.
    clickCell("lblAddT", 21);
    EXPECT_EQ(back("lblAddT", 21), vs::CellColour::SelectYellow);
    clickButton("cmdCancel", 1);
    EXPECT_EQ(back("lblAddT", 21), vs::CellColour::SavedBlue);

    selectTab(0);
    // The landmark opened before tab 1 was used is still open, its cells yellow.
    EXPECT_EQ(back("lblLan", 5), vs::CellColour::SelectYellow);
    clickButton("cmdCancel", 0);
    // Cancel returns the whole 5 to 8 period to saved blue, and the store still holds "Kept".
    for (int k = 5; k <= 8; ++k) EXPECT_EQ(back("lblLan", k), vs::CellColour::SavedBlue) << k;
    EXPECT_EQ(scalar("SELECT Event FROM tblLandmark"), "Kept");
}

TEST_F(OpenedRecords, FocusGoesToTheDayAfterAnEndClickAndToTheYearAfterNew)
{
    // The window is activated so that focusWidget reports the focus the clicks set.
    w().activateWindow();
    for (int tab : {0, 1}) {
        selectTab(tab);
        const QString row = tab == 0 ? "lblLan" : "lblAddT";
        clickCell(row, 30);
        clickCell(row, 31);
        EXPECT_EQ(QApplication::focusWidget(), f().get("txtDay", tab)) << tab;
        clickButton("cmdCancel", tab);
        clickButton("cmdNew", tab);
        EXPECT_EQ(QApplication::focusWidget(), f().get("txtYear", tab)) << tab;
        clickButton("cmdCancel", tab);
    }
}

// A start left pending on one row while a record of another row is opened and cancelled: the
// cancel empties the start fields, and the end click fills them from its own row's start cell.
TEST_F(OpenedRecords, AnEndClickTakesItsOwnRowsStartAfterARecordOfAnotherRowWasCancelled)
{
    struct Case {
        int tab;
        QString table, other, own; // `other` holds a stored period, `own` the pending start
    };
    const Case cases[] = {
        {1, "tblAddress", "lblAddT", "lblAddB"},
        {5, "tblTimeAway", "lblTA", "lblTA3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table.toStdString());
        selectTab(c.tab);
        // Cells 4 to 13 are stored on the other row as the period opened later.
        clickCell(c.other, 4);
        clickCell(c.other, 13);
        clickButton("cmdOK", c.tab);
        ASSERT_EQ(scalar("SELECT count(*) FROM " + c.table), "1");

        clickCell(c.own, 30); // a start in the last third of October 1996
        clickCell(c.other, 6);
        // Cell 4 falls in month 3 / 3 + 1 = 2, so the opened period starts in FEB.
        EXPECT_EQ(f().text("cboMonth", c.tab), "FEB"); // the opened period's start
        clickButton("cmdCancel", c.tab);
        // The cancel empties the start fields, yet cell 30 of the own row stays pending.
        EXPECT_EQ(f().text("txtYear", c.tab), "");
        EXPECT_EQ(back(c.own, 30), vs::CellColour::SelectYellow); // still pending

        const size_t asked = boxes().shown.size();
        clickCell(c.own, 33);
        // Cell 30 is month 29 / 3 + 1 = 10, OCT, and third 29 % 3 = 2, the last, so the start
        // comes from that cell and not from the cancelled record's FEB.
        EXPECT_EQ(f().text("txtYear", c.tab) + f().text("cboMonth", c.tab) + f().text("cbo3rd", c.tab), "1996OCTLast");
        EXPECT_EQ(f().text("txtDay", c.tab), "");
        // Cell 33 gives 32 / 3 + 1 = 11, NOV, in the last third.
        EXPECT_EQ(f().text("txtYear1", c.tab) + f().text("cboMonth1", c.tab) + f().text("cbo3rd1", c.tab),
                  "1996NOVLast");
        clickButton("cmdOK", c.tab);
        EXPECT_EQ(boxes().shown.size(), asked); // no message: the period is stored
        EXPECT_EQ(scalar("SELECT SIndex || '-' || EIndex || '|' || cSDate || '|' || cEDate FROM " + c.table +
                         " WHERE SIndex = 30"),
                  "30-33|1996-10-21|1996-11-21");
        EXPECT_EQ(scalar("SELECT count(*) FROM " + c.table), "2");
    }
}

TEST_F(OpenedRecords, TheLookupTakesTheOfferedIdentifierWithEnterPressedAtOnce)
{
    ASSERT_TRUE(openCase("0013-003"));
    vs::setLookupRunner([](vs::SampleFind& d) {
        d.show();
        // Enter pressed before anything is typed takes what the box offers, which after 0013-003
        // was opened is 0013-002.
        QTest::keyClick(&d, Qt::Key_Return);
    });
    vs::cmdOpen_Click();
    EXPECT_EQ(f().text("txtSampleID"), "0013-002");
    EXPECT_EQ(vs::cs().gSampleID, "0013-002");
}

} // namespace
