// Leaving a tab, choosing a health condition, opening a case and the three ways to end settle
// the entry left on screen: they store only what OK would store, and keep the interviewer where
// they are when the entry or the file refuses.
#include "support/app_fixture.h"

#include "shell/commands/lookup.h"
#include "shell/state/case_state.h"
#include "platform/controls.h"
#include "platform/recordset.h"
#include "platform/tabstrip.h"
#include "support/other_program.h"

#include <QFile>
#include <QTabBar>
#include <QTest>

namespace {

using vt::AppTest;
using vt::makeReadOnly;

// OK's message for a start date later than the end date. The test compares the new message box
// with it character for character, so a change to the wording must be made here as well.
const QString kReversed =
    "You have made an invalid date entry.  The starting date cannot be greater than the ending date.";

// What makes OK refuse an entry, typed into the date fields of tab `tab`, and how it is mended.
struct Defect {
    // Printed by PrintTo and joined after the path's name to form the test name, e.g.
    // LeaveTab0Reversed.
    const char* name;
    // Writes the refused dates into element `tab` of each date control array. It runs after the
    // path has begun its entry.
    void (*spoil)(vp::ByName, int tab);
    // Changes a single field so that OK accepts the entry. The test then expects the row stored
    // and no new message.
    void (*mend)(vp::ByName, int tab);
    // The exact text of the one message that each refused attempt must show.
    QString told;
};

// Each defect runs against every path: two defects by seven paths gives fourteen test instances.
const Defect kDefects[] = {
    {"Reversed",
     [](vp::ByName f, int tab) {
         // Both day fields are cleared first, so only the years and months decide. Start MAR 1997
         // against end MAR 1996 is reversed; mending the end year to 1997 makes both MAR 1997,
         // which OK accepts.
         f.setText("txtDay", "", tab);
         f.setText("txtDay1", "", tab);
         f.setText("txtYear", "1997", tab);
         f.setText("cboMonth", "MAR", tab);
         // On the health tab the end fields follow the start fields: set after them.
         f.setText("txtYear1", "1996", tab);
         f.setText("cboMonth1", "MAR", tab);
     },
     [](vp::ByName f, int tab) { f.setText("txtYear1", "1997", tab); }, kReversed},
    {"NoDate",
     [](vp::ByName f, int tab) {
         // November has thirty days, so 31 NOV 1996 is refused and the mend writes 30. The end
         // fields are left as the path began them.
         f.setText("txtYear", "1996", tab);
         f.setText("cboMonth", "NOV", tab);
         f.setText("txtDay", "31", tab);
     },
     [](vp::ByName f, int tab) { f.setText("txtDay", "30", tab); }, "The start date 31 NOV 1996 is not a date."},
};

// Declared ahead so that SettlePath can hold pointers to its member functions before the class is
// defined.
class SettleTest;

// A path that settles the entry: where the entry is begun, the action, and what shows that the
// interviewer was kept where they were.
struct SettlePath {
    const char* name;
    // The element index handed to the defect's spoil and mend; it matches the tab the entry was
    // begun on.
    int tab;
    // The table whose row count must not move while the entry is refused, and must grow by one
    // once it is stored.
    const char* table;
    // Member-function pointers, called as (this->*p)(). begin leaves an entry in add mode; act is
    // the settling action under test.
    void (SettleTest::*begin)();
    void (SettleTest::*act)();
    // stayed is true when a refused action left the interviewer and the entry as they were; gone
    // is true when the mended action has done its work.
    bool (SettleTest::*stayed)();
    bool (SettleTest::*gone)();
};

// Lets googletest print a parameter by its name rather than its raw bytes in failure messages.
void PrintTo(const Defect& d, std::ostream* os) { *os << d.name; }
void PrintTo(const SettlePath& p, std::ostream* os) { *os << p.name; }

class SettleTest : public AppTest, public ::testing::WithParamInterface<std::tuple<SettlePath, Defect>> {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // Every instance starts with the same case open. The ASSERT stops the test in SetUp if
        // that case cannot be opened.
        ASSERT_TRUE(openCase("0013-002"));
    }
    void chooseCondition(int t)
    {
        // Clicks the centre of the condition's tab on the inner strip's bar, so the program sees a
        // mouse click rather than an index set in code.
        QTabBar* bar = w().SSTab2().bar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(t).center());
    }

public:
    // Entries: a landmark, a job position, a health event; each with a text typed beside its dates.
    void beginLandmark()
    {
        // The two clicks on the landmark row, followed by the typed text Kept, leave an unsaved
        // landmark that onLandmark recognises.
        clickCell("lblLan", 40);
        clickCell("lblLan", 45);
        type("txtLan", "Kept", 0);
    }
    void beginPosition()
    {
        // The job rows lie on tab 3, so that tab is shown before its row is clicked.
        selectTab(3);
        clickCell("lblEmpT", 40);
        clickCell("lblEmpT", 45);
        type("txtEmp", "Kept", 0);
    }
    void beginHealthEvent()
    {
        selectTab(6);
        // Answers Yes to questions 1 and 2 and No to 3 and 4, then opens the first condition's
        // calendar. The ASSERT checks that the strip really moved there.
        for (int q = 1; q <= 4; ++q) f().get<vp::OptionButton>(q <= 2 ? "optYes" : "optNo", q)->click();
        chooseCondition(1);
        ASSERT_EQ(w().SSTab2().tab(), 1);
        clickCell("lblHlth2", 44);
        // Text1 holds one character; the 3 typed here is what onHealthEvent looks for.
        type("Text1", "3");
    }

    // A click on the tab, as the interviewer makes it.
    void leaveForTab1()
    {
        QTabBar* bar = w().SSTab1().bar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    }
    // The tab 3 path leaves through selectTab rather than through a mouse click on the bar.
    void leaveForTab0() { selectTab(0); }
    void chooseCondition2() { chooseCondition(2); }
    // Keeps openCase's result so that caseOpened can check it together with the sample now
    // current.
    void openAnotherCase() { opened = openCase("0013-003"); }
    void quit() { clickButton("cmdQuit1"); }
    void exitMenu() { w().cmdExit->trigger(); }
    void closeWindow() { w().close(); }

    bool onLandmark()
    {
        // Both the strip's tab and its bar's shown index must still be 0, so a refused click must
        // not leave the bar showing tab 1. picLan(0) disabled and gRsLan in add mode show that the
        // entry is still open.
        return w().SSTab1().tab() == 0 && w().SSTab1().bar()->currentIndex() == 0 &&
            !f().get<vp::Picture>("picLan", 0)->enabledFlag() && f().text("txtLan", 0) == "Kept" &&
            vs::cs().gRsLan->editMode() == vp::EditAdd;
    }
    bool onPosition()
    {
        return w().SSTab1().tab() == 3 && !f().get<vp::Picture>("picEmp", 0)->enabledFlag() &&
            f().text("txtEmp", 0) == "Kept" && vs::cs().gRsEmp->editMode() == vp::EditAdd;
    }
    bool onHealthEvent()
    {
        return w().SSTab1().tab() == 6 && w().SSTab2().tab() == 1 && f().text("Text1") == "3" &&
            vs::cs().gRsHlth->editMode() == vp::EditAdd;
    }
    // Used by the three ending paths: the program must still run, with its window shown, its
    // database handle set and the landmark entry intact.
    bool programOn() { return ended == 0 && w().isVisible() && vs::cs().gDB && onLandmark(); }

    bool onTab1() { return w().SSTab1().tab() == 1; }
    bool onTab0() { return w().SSTab1().tab() == 0; }
    bool onCondition2() { return w().SSTab2().tab() == 2; }
    // Both the call's result and the current sample identifier must show the second case.
    bool caseOpened() { return opened && vs::cs().gSampleID == "0013-003"; }
    // Quit and Exit are seen through the fixture's ended count; closing the window is checked by
    // windowClosed instead.
    bool programEnded() { return ended == 1; }
    // Requires the window hidden and the database handle cleared.
    bool windowClosed() { return !w().isVisible() && !vs::cs().gDB; }

    // Set only by openAnotherCase.
    bool opened = false;
};

// The four landmark paths share tab 0 and tblLandmark. They differ only in how they settle the
// entry and in what shows success.
const SettlePath kPaths[] = {
    {"LeaveTab0", 0, "tblLandmark", &SettleTest::beginLandmark, &SettleTest::leaveForTab1, &SettleTest::onLandmark,
     &SettleTest::onTab1},
    {"LeaveTab3", 3, "tblEmployment", &SettleTest::beginPosition, &SettleTest::leaveForTab0, &SettleTest::onPosition,
     &SettleTest::onTab0},
    {"HealthCondition", 6, "tblHealth", &SettleTest::beginHealthEvent, &SettleTest::chooseCondition2,
     &SettleTest::onHealthEvent, &SettleTest::onCondition2},
    {"OpenCase", 0, "tblLandmark", &SettleTest::beginLandmark, &SettleTest::openAnotherCase, &SettleTest::onLandmark,
     &SettleTest::caseOpened},
    {"Quit", 0, "tblLandmark", &SettleTest::beginLandmark, &SettleTest::quit, &SettleTest::programOn,
     &SettleTest::programEnded},
    {"Exit", 0, "tblLandmark", &SettleTest::beginLandmark, &SettleTest::exitMenu, &SettleTest::programOn,
     &SettleTest::programEnded},
    {"CloseWindow", 0, "tblLandmark", &SettleTest::beginLandmark, &SettleTest::closeWindow, &SettleTest::programOn,
     &SettleTest::windowClosed},
};

TEST_P(SettleTest, AnEntryOkWouldRefuseIsToldOnceNotStoredAndKeptUntilMended)
{
    const auto& [path, defect] = GetParam();
    (this->*path.begin)();
    // The dates are spoiled after the entry is begun, so the entry is already in add mode when
    // they are written.
    defect.spoil(f(), path.tab);
    const QString count = QString("SELECT count(*) FROM %1").arg(path.table);
    // Kept as text. It is compared as text while nothing is stored, and as a number once a row is
    // added.
    const QString before = scalar(count);
    // Boxes already shown, so that only the boxes the action adds are counted.
    const size_t shown = boxes().shown.size();

    (this->*path.act)();
    // Exactly one box per refused attempt. ASSERT stops the test before back() is read if none
    // appeared.
    ASSERT_EQ(boxes().shown.size(), shown + 1);
    EXPECT_EQ(boxes().shown.back().text, defect.told);
    EXPECT_EQ(scalar(count), before);
    EXPECT_TRUE((this->*path.stayed)());
    // No ending path may have ended the program while the entry is refused.
    EXPECT_EQ(ended, 0);

    // Again: the same single message, still nothing stored.
    (this->*path.act)();
    EXPECT_EQ(boxes().shown.size(), shown + 2);
    EXPECT_EQ(scalar(count), before);
    EXPECT_TRUE((this->*path.stayed)());

    // After the mend the action must pass without another box, so the count stays two past the
    // start.
    defect.mend(f(), path.tab);
    (this->*path.act)();
    EXPECT_EQ(boxes().shown.size(), shown + 2);
    // Exactly one row added: a count of 4 before becomes 5.
    EXPECT_EQ(scalar(count).toInt(), before.toInt() + 1);
    EXPECT_TRUE((this->*path.gone)());
}

INSTANTIATE_TEST_SUITE_P(EverySettlePath, SettleTest,
                         ::testing::Combine(::testing::ValuesIn(kPaths), ::testing::ValuesIn(kDefects)),
                         [](const ::testing::TestParamInfo<SettleTest::ParamType>& info) {
                             // Names an instance by path, then defect, e.g. QuitNoDate.
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

class Ending : public vt::OpenCaseTest {
protected:
    void SetUp() override
    {
        OpenCaseTest::SetUp();
        // Boxes shown while the case opened are left out of shown().
        startBoxes = boxes().shown.size();
    }
    size_t shown() { return boxes().shown.size() - startBoxes; }
    void markEvent(const QString& event)
    {
        // The same clicks as beginLandmark, but with the given text so that each test can
        // recognise its own entry.
        clickCell("lblLan", 40);
        clickCell("lblLan", 45);
        type("txtLan", event, 0);
    }
    bool entryKept(const QString& event)
    {
        // gRsLan is checked for null before its edit mode is read.
        return !f().get<vp::Picture>("picLan", 0)->enabledFlag() && f().text("txtLan", 0) == event && vs::cs().gRsLan &&
            vs::cs().gRsLan->editMode() == vp::EditAdd;
    }
    int landmarks() const { return scalar("SELECT count(*) FROM tblLandmark").toInt(); }
    size_t startBoxes = 0;
};

// An entry the leave test cancels is still cancelled on leaving, whatever its dates read.
TEST_F(Ending, AnEntryTheLeaveTestCancelsIsDroppedWithoutAWordWhateverItsDates)
{
    // The landmark gets an end year and a start day and month but no start year. Its 31 NOV is a
    // date OK refuses, yet leaving the tab still shows no box.
    clickCell("lblLan", 40);
    clickCell("lblLan", 45);
    type("txtYear1", "1996", 0);
    type("txtDay", "31", 0);
    type("cboMonth", "NOV", 0);
    selectTab(1);
    EXPECT_EQ(w().SSTab1().tab(), 1);
    // A second entry is begun on the address tab with only an end year, then dropped the same way
    // on leaving for tab 0.
    clickCell("lblAddT", 40);
    clickCell("lblAddT", 45);
    type("txtYear1", "1996", 1);
    selectTab(0);
    EXPECT_EQ(w().SSTab1().tab(), 0);
    EXPECT_EQ(shown(), 0u);
    EXPECT_EQ(landmarks(), 0);
    // Neither table received a row. scalar returns text, so this count is compared with the string
    // 0.
    EXPECT_EQ(scalar("SELECT count(*) FROM tblAddress"), "0");
}

TEST_F(Ending, ClosingTheWindowWhileTheFileIsHeldKeepsTheWindowAndItsWork)
{
    markEvent("Closing words");
    {
        // The other program holds the file only inside this block; leaving the block releases it.
        vt::OtherProgram other(db.path());
        // Closing while the file is held must be refused with one box, leaving the window, the
        // open database and the entry as they were.
        w().close();
        ASSERT_EQ(shown(), 1u);
        EXPECT_TRUE(boxes().shown.back().text.contains(" is in use by another program.  Nothing was stored, and the "
                                                       "work on screen is kept."));
        EXPECT_TRUE(w().isVisible());
        ASSERT_TRUE(vs::cs().gDB);
        EXPECT_TRUE(vs::cs().gDB->isOpen());
        EXPECT_TRUE(entryKept("Closing words"));
    }
    // With the file free, the same close stores the entry and hides the window with no further
    // box.
    w().close();
    EXPECT_EQ(shown(), 1u);
    EXPECT_FALSE(w().isVisible());
    EXPECT_EQ(scalar("SELECT Event FROM tblLandmark"), "Closing words");
}

// A file no wait will mend, spoiled while the program runs.
void damageLandmarks(const vt::TempDatabase& db)
{
    // Builds one INSERT with 300 value groups, leaving out the comma before the first group so the
    // list parses. SIndex runs 1 to 72 and repeats, EIndex is the same number as text, and each
    // event is 80 letters.
    QString rows;
    for (int i = 0; i < 300; ++i)
        rows += QString("%1('0099-999', %2, '%2', '%3')").arg(i ? "," : "").arg(i % 72 + 1).arg(QString(80, 'a'));
    db.exec("INSERT INTO tblLandmark (SampleID, SIndex, EIndex, Event) VALUES " + rows);
    // The table's root page is damaged only after the rows are in.
    db.damageRootPage("tblLandmark");
}

// A failed remove ends only this helper; the calling test continues, marked failed.
void deleteFile(const vt::TempDatabase& db) { ASSERT_TRUE(QFile::remove(db.path())); }

struct BadFile {
    const char* name;
    void (*spoil)(const vt::TempDatabase&);
    // The phrase spliced after the file path into the question the tests expect.
    const char* problem;
};

// Two bad files by three end paths gives six instances of each test below.
const BadFile kBadFiles[] = {{"Damaged", damageLandmarks, "is damaged"}, {"Deleted", deleteFile, "has been deleted"}};

void PrintTo(const BadFile& b, std::ostream* os) { *os << b.name; }

struct EndPath {
    const char* name;
    void (*end)(vs::MainWindow&);
};

// Quit reaches its button through vs::ui(), so its lambda ignores the window. Exit triggers the
// menu action, and Close closes the window.
const EndPath kEndPaths[] = {
    {"Quit", [](vs::MainWindow&) { vs::ui().byName().get<vp::Button>("cmdQuit1")->click(); }},
    {"Exit", [](vs::MainWindow& w) { w.cmdExit->trigger(); }},
    {"Close", [](vs::MainWindow& w) { w.close(); }},
};

void PrintTo(const EndPath& p, std::ostream* os) { *os << p.name; }

class EndOverABadFile : public Ending, public ::testing::WithParamInterface<std::tuple<BadFile, EndPath>> {
protected:
    // Quit and Exit raise the ended count while closing hides the window; either one counts as
    // ended.
    bool gone() { return ended == 1 || !w().isVisible(); }
};

TEST_P(EndOverABadFile, EndsWhenNothingIsTyped)
{
    const auto& [file, path] = GetParam();
    // The file is spoiled before anything is typed, so there is no work to lose and no question
    // may be asked.
    file.spoil(db);
    path.end(w());
    EXPECT_TRUE(gone());
    EXPECT_EQ(shown(), 0u);
}

TEST_P(EndOverABadFile, AsksOnceBeforeEndingWithoutTheWorkOnScreen)
{
    const auto& [file, path] = GetParam();
    markEvent("Unstorable");
    file.spoil(db);
    // The queued No answers the first question, so the program must stay and keep the entry.
    boxes().answers.push_back(vp::MsgAnswer::No);
    path.end(w());
    ASSERT_EQ(shown(), 1u);
    const QString question = "The case file " + db.path() + " " + file.problem +
        ", so the work on screen cannot be stored in it.  End the program anyway, without storing it?";
    EXPECT_EQ(boxes().shown.back().text, question);
    EXPECT_EQ(boxes().shown.back().buttons, vp::MsgButtons::YesNo);
    EXPECT_FALSE(gone());
    EXPECT_TRUE(entryKept("Unstorable"));

    // With Yes queued for the second attempt, the same question is asked again and the program
    // ends.
    boxes().answers.push_back(vp::MsgAnswer::Yes);
    path.end(w());
    EXPECT_EQ(shown(), 2u);
    EXPECT_EQ(boxes().shown.back().text, question);
    EXPECT_TRUE(gone());
}

INSTANTIATE_TEST_SUITE_P(EveryEnd, EndOverABadFile,
                         ::testing::Combine(::testing::ValuesIn(kBadFiles), ::testing::ValuesIn(kEndPaths)),
                         [](const ::testing::TestParamInfo<EndOverABadFile::ParamType>& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

TEST_F(Ending, AFileDeletedWhileRunningIsCalledDeleted)
{
    markEvent("After the delete");
    // The file is removed after the entry is typed, so OK is the first action to meet the missing
    // file.
    deleteFile(db);
    clickButton("cmdOK", 0);
    ASSERT_EQ(shown(), 1u);
    EXPECT_EQ(boxes().shown.back().text,
              "The case file " + db.path() +
                  " has been deleted, so nothing can be saved in it.  Nothing was stored, "
                  "and the work on screen is kept.");
    // The entry stays open for another try.
    EXPECT_TRUE(entryKept("After the delete"));
}

class EndOverAReadOnlyFile : public AppTest {
protected:
    void SetUp() override
    {
        // Made read-only before AppTest::SetUp, so the file is already read-only when the fixture
        // starts and the case opens.
        makeReadOnly(db.path());
        AppTest::SetUp();
        ASSERT_TRUE(openCase("0013-002"));
        startBoxes = boxes().shown.size();
    }
    size_t shown() { return boxes().shown.size() - startBoxes; }
    size_t startBoxes = 0;
};

TEST_F(EndOverAReadOnlyFile, QuitSaysWhatWillHappenToTheWorkOnScreen)
{
    type("txtIWName", "Typed");
    // No keeps the program running, with the typed name still in place.
    boxes().answers.push_back(vp::MsgAnswer::No);
    clickButton("cmdQuit1");
    ASSERT_EQ(shown(), 1u);
    EXPECT_EQ(boxes().shown.back().text,
              "The case file " + db.path() +
                  " is read-only, so the work on screen cannot be stored in it.  End the "
                  "program anyway, without storing it?");
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(f().text("txtIWName"), "Typed");
    // A second Quit shows a second box, and this time the program ends.
    clickButton("cmdQuit1");
    EXPECT_EQ(shown(), 2u);
    EXPECT_EQ(ended, 1);
}

TEST_F(EndOverAReadOnlyFile, QuitWithNothingTypedEndsWithoutAWord)
{
    // With nothing typed, Quit ends at once without asking, even over a read-only file.
    clickButton("cmdQuit1");
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(shown(), 0u);
}

} // namespace
