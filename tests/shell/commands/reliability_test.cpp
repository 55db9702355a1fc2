// When the case file refuses: another program holding it, a read-only or damaged file, a table
// gone, rows the program did not write and dates that form no date. Each action tells once, in
// plain words, and keeps on screen what was typed until it is stored.
#include "support/app_fixture.h"

#include "shell/calendar/cell_colours.h"
#include "platform/tabstrip.h"
#include "shell/commands/lookup.h"
#include "shell/state/case_state.h"
#include "platform/cellrow.h"
#include "platform/controls.h"
#include "platform/recordset.h"

#include <QFile>
#include <QMultiMap>
#include <QTabBar>
#include <QTest>
#include <QTemporaryDir>
#include "support/other_program.h"

#include <sqlite3.h>

using vt::AppTest;

namespace {

using vt::makeReadOnly;
using vt::OtherProgram;

class Refusal : public AppTest {
protected:
    vt::ShortLockWait shortWait; // before the program starts, restored after it ends
    void SetUp() override
    {
        prepare();
        AppTest::SetUp();
        startBoxes = boxes().shown.size();
        ASSERT_TRUE(openCase("0013-002"));
    }
    void TearDown() override
    {
        other.reset();
        AppTest::TearDown();
    }
    virtual void prepare() {}

    void hold() { other = std::make_unique<OtherProgram>(db.path()); }
    void release() { other.reset(); }
    size_t shown() { return services.boxes().shown.size() - startBoxes; }
    QString lastText() { return boxes().shown.back().text; }
    QString inUse() const
    {
        return "The case file " + db.path() +
            " is in use by another program.  Nothing was stored, and the work on screen is kept.  Try again when "
            "the other program has let go of it.";
    }
    void markEvent(int start, int end, const QString& event)
    {
        clickCell("lblLan", start);
        clickCell("lblLan", end);
        type("txtLan", event, 0);
    }
    bool panelOpen() { return !f().get<vp::Picture>("picLan", 0)->enabledFlag(); }
    int landmarks() const { return scalar("SELECT count(*) FROM tblLandmark").toInt(); }
    // Every drawn cell of the calendar rows, by the key it carries: which row and cell, its colour
    // and caption.
    QMultiMap<QString, QString> drawnCells()
    {
        QMultiMap<QString, QString> drawn;
        for (vp::CellRow* row : w().findChildren<vp::CellRow*>())
            for (int k = 1; k <= 72; ++k) {
                const vp::Cell& c = row->cell(k);
                if (c.rowId == 0 && c.tag.isEmpty()) continue;
                drawn.insert(c.tag.isEmpty() ? c.caption : c.tag,
                             QString("%1 %2 %3 %4").arg(row->objectName()).arg(k).arg(c.back).arg(c.caption));
            }
        return drawn;
    }

    // The health tab's answers and inner tabs, used as the interviewer uses them.
    vp::OptionButton* option(const char* name, int q) { return f().get<vp::OptionButton>(name, q); }
    void answer(std::initializer_list<int> answers)
    {
        int q = 1;
        for (int a : answers) option(a == 1 ? "optYes" : "optNo", q++)->click();
    }
    QString answersShown()
    {
        QString a;
        for (int q = 1; q <= 4; ++q) a += option("optYes", q)->value() ? "Y" : option("optNo", q)->value() ? "N" : "-";
        return a;
    }
    void chooseCondition(int t)
    {
        QTabBar* bar = w().SSTab2().bar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(t).center());
    }
    QString storedAnswers() const { return scalar("SELECT group_concat(HBP || HBS || CAN || CLD) FROM tblHealthQ"); }

    std::unique_ptr<OtherProgram> other;
    size_t startBoxes = 0;
};

TEST_F(Refusal, InterviewerDetailsRefusedByALockStayTypedAndAreStoredOnTheNextTabChange)
{
    type("txtID", "77");
    type("txtIWName", "Ann Typed");
    hold();
    selectTab(1);
    ASSERT_EQ(shown(), 1u);
    EXPECT_EQ(lastText(), inUse());
    EXPECT_EQ(boxes().shown.back().title, "Vestorin");

    // Still held: going back shows the details as typed, not what the file holds.
    selectTab(0);
    EXPECT_EQ(shown(), 2u);
    EXPECT_EQ(f().text("txtID"), "77");
    EXPECT_EQ(f().text("txtIWName"), "Ann Typed");

    release();
    selectTab(1);
    EXPECT_EQ(shown(), 2u);
    EXPECT_EQ(scalar("SELECT IWID || '/' || IWName FROM tblRespondent WHERE SampleID='0013-002'"), "77/Ann Typed");
    selectTab(0);
    EXPECT_EQ(f().text("txtIWName"), "Ann Typed");
}

TEST_F(Refusal, InterviewerDetailsKeptOnAnotherTabAreStoredBeforeAnotherCaseOpens)
{
    type("txtIWName", "Ann Typed");
    hold();
    selectTab(2);
    ASSERT_EQ(shown(), 1u);
    release();
    ASSERT_TRUE(openCase("0013-003"));
    EXPECT_EQ(scalar("SELECT IWName FROM tblRespondent WHERE SampleID='0013-002'"), "Ann Typed");
    EXPECT_EQ(shown(), 1u);
}

// A case is shown only once its rows could be read: while the file is held the case on screen
// stays whole and the dialog stays open; OK again, once the file is free, opens the case.
TEST_F(Refusal, ACaseOpenedWhileTheFileIsHeldIsShownOnlyOnceItsRowsCanBeRead)
{
    db.exec("UPDATE tblRespondent SET IWID='55', IWName='Bo' WHERE SampleID='0013-003'");
    db.exec("INSERT INTO tblLandmark (SampleID, SIndex, EIndex, Event) VALUES ('0013-002', 4, '6', 'Mine'), "
            "('0013-003', 30, '31', 'Theirs')");
    ASSERT_TRUE(openCase("0013-002"));
    const auto before = drawnCells();
    const QString detailsBefore = scalar("SELECT IWID || '/' || IWName FROM tblRespondent WHERE SampleID='0013-002'");
    ASSERT_EQ(f().row("lblLan")->cell(5).back, vs::CellColour::SavedBlue);
    bool acceptedWhileHeld = true, acceptedOnceFree = false, stillOpen = false;
    vs::setLookupRunner([&](vs::SampleFind& d) {
        d.show();
        d.txtSampleID->setValue("0013-003");
        hold();
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        acceptedWhileHeld = d.result() == QDialog::Accepted;
        stillOpen = d.isVisible();
        EXPECT_EQ(f().text("txtSampleID"), "0013-002");
        EXPECT_EQ(drawnCells(), before);
        release();
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        acceptedOnceFree = d.result() == QDialog::Accepted;
        d.hide();
    });
    vs::cmdOpen_Click();
    EXPECT_FALSE(acceptedWhileHeld);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(acceptedOnceFree);
    ASSERT_EQ(shown(), 1u);
    EXPECT_EQ(boxes().shown.back().text, inUse());
    EXPECT_EQ(f().text("txtSampleID"), "0013-003");
    EXPECT_EQ(f().text("txtID"), "55");
    EXPECT_EQ(f().row("lblLan")->cell(30).back, vs::CellColour::SavedBlue);
    EXPECT_EQ(f().row("lblLan")->cell(5).back, vs::seasonColour(5));
    type("txtIWName", "Cy");
    selectTab(1);
    EXPECT_EQ(scalar("SELECT IWID || '/' || IWName FROM tblRespondent WHERE SampleID='0013-003'"), "55/Cy");
    // The case left keeps its details as stored: its untouched boxes are not written back.
    EXPECT_EQ(scalar("SELECT IWID || '/' || IWName FROM tblRespondent WHERE SampleID='0013-002'"), detailsBefore);
    EXPECT_EQ(shown(), 1u);
}

// Answers the store refuses on leaving the health tab stay on screen as given, shown again on
// coming back, and are stored at the next chance: a tab change once the file is free.
TEST_F(Refusal, HealthAnswersRefusedOnLeavingTheTabStayAndAreStoredOnceTheFileIsFree)
{
    selectTab(6);
    answer({1, 0, 1, 0});
    hold();
    selectTab(1);
    ASSERT_EQ(shown(), 1u);
    EXPECT_EQ(lastText(), inUse());
    selectTab(6);
    EXPECT_EQ(answersShown(), "YNYN");
    EXPECT_TRUE(w().SSTab2().tabEnabledFlag(1));
    EXPECT_TRUE(w().SSTab2().tabEnabledFlag(3));
    release();
    selectTab(2);
    const size_t told = shown();
    EXPECT_EQ(storedAnswers(), "1010");
    selectTab(6);
    EXPECT_EQ(answersShown(), "YNYN");
    EXPECT_EQ(shown(), told);
}

// Opening another case while refused answers are kept stores them first, or is refused.
TEST_F(Refusal, HealthAnswersKeptAfterARefusalAreStoredBeforeAnotherCaseOpens)
{
    selectTab(6);
    answer({0, 1, 0, 0});
    hold();
    selectTab(1);
    ASSERT_EQ(shown(), 1u);
    vs::setLookupRunner([](vs::SampleFind&) { ADD_FAILURE() << "the lookup opened over unsaved answers"; });
    vs::cmdOpen_Click();
    EXPECT_EQ(shown(), 2u);
    release();
    ASSERT_TRUE(openCase("0013-003"));
    EXPECT_EQ(scalar("SELECT SampleID || ':' || HBP || HBS || CAN || CLD FROM tblHealthQ"), "0013-002:0100");
}

// The health tab entered while the file is held shows the case's answers as they were shown,
// not blank ones that could then be stored over the case's own.
TEST_F(Refusal, TheHealthTabEnteredWhileTheFileIsHeldKeepsTheAnswersShown)
{
    db.exec("INSERT INTO tblHealthQ (SampleID, HBP, HBS, CAN, CLD) VALUES ('0013-002', 1, 0, 0, 1)");
    selectTab(6);
    chooseCondition(4);
    ASSERT_EQ(w().SSTab2().tab(), 4);
    selectTab(1);
    hold();
    selectTab(6);
    ASSERT_EQ(shown(), 1u);
    EXPECT_EQ(lastText(), inUse());
    EXPECT_EQ(w().SSTab2().tab(), 0);
    EXPECT_EQ(answersShown(), "YNNY");
    EXPECT_TRUE(w().SSTab2().tabEnabledFlag(1));
    EXPECT_FALSE(w().SSTab2().tabEnabledFlag(2));
    EXPECT_TRUE(w().SSTab2().tabEnabledFlag(4));
    release();
    selectTab(1);
    EXPECT_EQ(storedAnswers(), "1001");
    selectTab(6);
    EXPECT_EQ(answersShown(), "YNNY");
    EXPECT_EQ(shown(), 1u);
}

// A condition tab chosen while the file is held is shown whole or not at all: the interviewer
// stays where they were, and OK there with nothing marked does nothing.
TEST_F(Refusal, AConditionTabChosenWhileTheFileIsHeldIsShownWholeOrNotAtAll)
{
    db.exec("INSERT INTO tblHealth (SampleID, Diagnose, Type, SIndex, EIndex) VALUES ('0013-002', 'HBP', 'S', 9, '9')");
    selectTab(6);
    answer({1, 1, 0, 0});

    // From the questions: the answers cannot be stored, so no condition is shown.
    hold();
    chooseCondition(1);
    ASSERT_EQ(shown(), 1u);
    EXPECT_EQ(lastText(), inUse());
    EXPECT_EQ(w().SSTab2().tab(), 0);
    EXPECT_TRUE(f().get("picHlth", 2)->isHidden());
    EXPECT_TRUE(f().get("Picture2", 12)->isHidden());
    EXPECT_EQ(answersShown(), "YYNN");
    release();
    chooseCondition(1);
    ASSERT_EQ(w().SSTab2().tab(), 1);
    EXPECT_EQ(storedAnswers(), "1100");
    EXPECT_EQ(f().text("Label1", 6), "High Blood Pressure History Data Entry Window");
    EXPECT_EQ(f().row("lblHlth")->cell(9).back, vs::CellColour::HBPCyan);

    // From one condition to another: the events cannot be read, so the first stays whole.
    db.exec("INSERT INTO tblHealth (SampleID, Diagnose, Type, SIndex, EIndex) VALUES ('0013-002', 'HBS', 'S', 20, "
            "'20')");
    const auto before = drawnCells();
    hold();
    chooseCondition(2);
    EXPECT_EQ(shown(), 2u);
    EXPECT_EQ(w().SSTab2().tab(), 1);
    EXPECT_EQ(f().text("Label1", 6), "High Blood Pressure History Data Entry Window");
    EXPECT_EQ(vs::cs().gHlthDiag, "HBP");
    EXPECT_FALSE(f().get("Picture2", 12)->isHidden());
    EXPECT_EQ(drawnCells(), before);
    clickButton("cmdOK", 6);
    EXPECT_EQ(shown(), 2u);
    release();
    EXPECT_EQ(scalar("SELECT count(*) FROM tblHealth"), "2");
    chooseCondition(2);
    EXPECT_EQ(w().SSTab2().tab(), 2);
    EXPECT_EQ(f().text("Label1", 6), "High Blood Sugar History Data Entry Window");
    EXPECT_EQ(f().row("lblHlth")->cell(20).back, vs::CellColour::HBSMagenta);
    EXPECT_EQ(f().row("lblHlth")->cell(9).back, vs::seasonColour(9));
    clickButton("cmdOK", 6);
    EXPECT_EQ(shown(), 2u);
    EXPECT_EQ(scalar("SELECT count(*) FROM tblHealth"), "2");
}

struct StoredRow {
    int tab;
    const char* insert; // one period of the case in cells 5 to 7, "%1", "%2" and "%3" the cells
};

// Entering a tab while another program holds the file: the rows stay as they were drawn (saved
// periods never vanish to be marked again), one message; once the file is free the tab is
// drawn afresh, with what the other program stored meanwhile.
TEST_F(Refusal, ATabEnteredWhileTheFileIsHeldKeepsItsRowsAsDrawn)
{
    const StoredRow rows[] = {
        {0, "INSERT INTO tblLandmark (SampleID, SIndex, EIndex, Event) VALUES ('0013-002', %1, '%2', 'Wed')"},
        {1, "INSERT INTO tblAddress (SampleID, SIndex, EIndex, City) VALUES ('0013-002', %1, '%2', 'Dover')"},
        {2,
         "INSERT INTO tblHHComposition (SampleID, PerNum, SIndex, EIndex, FName) VALUES ('0013-002', '1', %1, "
         "'%2', 'Al')"},
        {3,
         "INSERT INTO tblEmployment (SampleID, JobNum, PosNum, SIndex, EIndex) VALUES ('0013-002', '1', '%3', %1, "
         "'%2')"},
        {4, "INSERT INTO tblUnemployment (SampleID, Type, SIndex, EIndex) VALUES ('0013-002', 'Looking', %1, '%2')"},
        {5, "INSERT INTO tblTimeAway (SampleID, Type, SIndex, EIndex) VALUES ('0013-002', 'Vacation', %1, '%2')"},
    };
    for (const StoredRow& r : rows) db.exec(QString(r.insert).replace("%3", "1").arg(5).arg(7));
    ASSERT_TRUE(openCase("0013-002"));
    type("txtIWName", "Di");
    for (const StoredRow& r : rows) {
        SCOPED_TRACE(r.tab);
        const int other = r.tab == 1 ? 2 : 1;
        selectTab(r.tab);
        selectTab(other);
        const auto before = drawnCells();
        ASSERT_TRUE(before.contains("7"));
        // Another program stores a period and keeps the file.
        const QString end = QString::number(31 + 4 * r.tab);
        db.exec(QString(r.insert).replace("%3", "2").arg(30 + 4 * r.tab).arg(end));
        const size_t told = shown();
        hold();
        selectTab(r.tab);
        EXPECT_EQ(w().SSTab1().tab(), r.tab);
        ASSERT_EQ(shown(), told + 1);
        EXPECT_EQ(lastText(), inUse());
        EXPECT_EQ(drawnCells(), before);
        // The interviewer's details on the landmark tab stay as shown too.
        EXPECT_EQ(f().text("txtIWName"), "Di");
        release();
        selectTab(other);
        selectTab(r.tab);
        EXPECT_EQ(shown(), told + 1);
        EXPECT_TRUE(drawnCells().contains(end));
        EXPECT_EQ(drawnCells().value("7"), before.value("7"));
    }
}

TEST_F(Refusal, DeleteUnderALockKeepsTheEditUntilTheDeleteHasGoneThrough)
{
    markEvent(4, 6, "Wedding");
    clickButton("cmdOK", 0);
    clickCell("lblLan", 5);
    type("txtLan", "Wedding, second try", 0);
    hold();
    clickButton("cmdDelete", 0);
    ASSERT_EQ(shown(), 1u);
    EXPECT_EQ(lastText(), inUse());
    EXPECT_TRUE(panelOpen());
    EXPECT_EQ(f().text("txtLan", 0), "Wedding, second try");
    EXPECT_EQ(vs::cs().gRsLan->editMode(), vp::EditInProgress);

    release();
    clickButton("cmdOK", 0);
    EXPECT_EQ(shown(), 1u);
    EXPECT_EQ(scalar("SELECT Event FROM tblLandmark"), "Wedding, second try");

    clickCell("lblLan", 5);
    hold();
    clickButton("cmdDelete", 0);
    EXPECT_EQ(shown(), 2u);
    release();
    EXPECT_EQ(landmarks(), 1);
    clickButton("cmdDelete", 0);
    EXPECT_EQ(shown(), 2u);
    EXPECT_EQ(landmarks(), 0);
    EXPECT_FALSE(panelOpen());
    EXPECT_EQ(f().row("lblLan")->cell(5).back, vs::seasonColour(5));
}

TEST_F(Refusal, EachActionUnderALockWaitsOnceAndTellsOnce)
{
    markEvent(4, 6, "Moved house");
    type("txtIWName", "Ann");
    hold();
    // Leaving the tab: the landmark save, the interviewer's details and the residence rows.
    selectTab(1);
    ASSERT_EQ(shown(), 1u);
    EXPECT_EQ(lastText(), inUse());
    EXPECT_EQ(vs::cs().gRsLan->editMode(), vp::EditAdd);

    // Opening a case: the entry is settled first; nothing else is tried.
    vs::setLookupRunner([](vs::SampleFind&) { ADD_FAILURE() << "the lookup opened over unsaved work"; });
    vs::cmdOpen_Click();
    EXPECT_EQ(shown(), 2u);

    // The next tab change, with the file free, stores what was kept.
    release();
    selectTab(0);
    EXPECT_EQ(shown(), 2u);
    EXPECT_EQ(scalar("SELECT Event || ':' || SIndex || '-' || EIndex FROM tblLandmark"), "Moved house:4-6");
    EXPECT_EQ(scalar("SELECT IWName FROM tblRespondent WHERE SampleID='0013-002'"), "Ann");
    EXPECT_FALSE(panelOpen());

    // A click on a drawn cell opens nothing while the file is held, and says so once.
    hold();
    clickCell("lblLan", 5);
    EXPECT_EQ(shown(), 3u);
    EXPECT_EQ(lastText(), inUse());
    EXPECT_FALSE(panelOpen());
    EXPECT_EQ(f().row("lblLan")->cell(5).back, vs::CellColour::SavedBlue);

    // OK on an entry: one message, the entry stays as typed.
    release();
    clickCell("lblLan", 5);
    type("txtLan", "Moved house again", 0);
    hold();
    clickButton("cmdOK", 0);
    EXPECT_EQ(shown(), 4u);
    EXPECT_TRUE(panelOpen());
    EXPECT_EQ(f().text("txtLan", 0), "Moved house again");
    release();
    clickButton("cmdOK", 0);
    EXPECT_EQ(shown(), 4u);
    EXPECT_EQ(scalar("SELECT Event FROM tblLandmark"), "Moved house again");

    // Opening a case under a hold is refused once, and works once the file is free.
    hold();
    vs::cmdOpen_Click();
    EXPECT_EQ(shown(), 5u);
    release();
    vs::setLookupRunner([](vs::SampleFind& d) { d.reject(); });
    ASSERT_TRUE(openCase("0013-002"));
    EXPECT_EQ(shown(), 5u);
}

TEST_F(Refusal, QuitWhileTheFileIsHeldKeepsTheProgramAndItsWorkUntilItCanStoreThem)
{
    markEvent(7, 8, "Last words");
    hold();
    clickButton("cmdQuit1");
    ASSERT_EQ(shown(), 1u);
    EXPECT_EQ(lastText(), inUse());
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(f().text("txtLan", 0), "Last words");

    release();
    clickButton("cmdQuit1");
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(shown(), 1u);
    EXPECT_EQ(scalar("SELECT Event FROM tblLandmark"), "Last words");
    EXPECT_FALSE(scalar("SELECT ETime FROM tblRespondent WHERE SampleID='0013-002'").isEmpty());
}

TEST_F(Refusal, StoredRowsTheProgramCannotDrawAreToldOncePerCaseOpening)
{
    db.exec("INSERT INTO tblLandmark (SampleID, SIndex, EIndex, Event) VALUES "
            "('0013-002', NULL, NULL, NULL), ('0013-002', 'abc', '9', 'x'), ('0013-002', -5, '-3', 'x'),"
            "('0013-002', 1000, '1001', 'x'), ('0013-002', X'0102', '5', 'x'), ('0013-002', 2, '3', 'Good one')");
    db.exec("INSERT INTO tblAddress (SampleID, SIndex, EIndex, City) VALUES ('0013-002', 7, 'seven', 'Leeds')");
    ASSERT_TRUE(openCase("0013-002"));
    ASSERT_EQ(shown(), 1u);
    EXPECT_EQ(lastText(),
              "tblLandmark: 5 rows have a start or end that is not a calendar cell and are not drawn: "
              "start empty, end empty; start abc, end 9; start -5, end -3; start 1000, end 1001; "
              "start binary data, end 5.\n"
              "tblAddress: 1 row has a start or end that is not a calendar cell and is not drawn: "
              "start 7, end seven.");
    EXPECT_EQ(f().row("lblLan")->cell(2).back, vs::CellColour::SavedBlue);

    // Redraws of the same case say nothing more.
    selectTab(1);
    selectTab(0);
    markEvent(10, 11, "Another");
    clickButton("cmdOK", 0);
    EXPECT_EQ(shown(), 1u);
    EXPECT_EQ(landmarks(), 7);

    // Opening the case again tells again.
    ASSERT_TRUE(openCase("0013-002"));
    EXPECT_EQ(shown(), 2u);
}

TEST_F(Refusal, ATableDroppedWhileTheProgramRunsIsToldOncePerActionInPlainWords)
{
    db.exec("DROP TABLE tblAddress");
    selectTab(1);
    ASSERT_EQ(shown(), 1u);
    EXPECT_EQ(lastText(),
              "The case file " + db.path() +
                  " has no table tblAddress any more, so nothing can be read from or stored in it.  The "
                  "work on screen is kept.  Close the program and have the file restored from a copy.");
    // Opening the case again draws every tab: still one message.
    ASSERT_TRUE(openCase("0013-002"));
    EXPECT_EQ(shown(), 2u);
}

struct BadDate {
    const char* year;
    const char* month;
    const char* day;
    const char* endMonth;
    const char* endDay;
    const char* told;
};

TEST_F(Refusal, ADateThatFormsNoDateIsNamedAndTheEntryStays)
{
    const BadDate cases[] = {
        {"1996", "FEB", "30", "DEC", "", "The start date 30 FEB 1996 is not a date."},
        {"1997", "FEB", "29", "DEC", "", "The start date 29 FEB 1997 is not a date."},
        {"0", "JAN", "", "DEC", "", "The start date 1 JAN 0 is not a date."},
        {"-1", "JAN", "", "DEC", "", "The start date 1 JAN -1 is not a date."},
        {"1996", "JAN", "0", "DEC", "", "The start date 0 JAN 1996 is not a date."},
        {"1996", "JAN", "99", "DEC", "", "The start date 99 JAN 1996 is not a date."},
        {"P", "MAR", "5", "DEC", "", "The start date 5 MAR P is not a date."},
        {"1996", "JAN", "", "NOV", "31", "The end date 31 NOV 1996 is not a date."},
    };
    for (const BadDate& c : cases) {
        SCOPED_TRACE(c.told);
        const size_t before = shown();
        clickButton("cmdNew", 0);
        type("txtYear", c.year, 0);
        type("cboMonth", c.month, 0);
        type("txtDay", c.day, 0);
        type("txtYear1", "1996", 0);
        type("cboMonth1", c.endMonth, 0);
        type("txtDay1", c.endDay, 0);
        type("txtLan", "Dated", 0);
        clickButton("cmdOK", 0);
        ASSERT_EQ(shown(), before + 1);
        EXPECT_EQ(lastText(), c.told);
        EXPECT_EQ(vs::cs().gRsLan->editMode(), vp::EditAdd);
        EXPECT_TRUE(panelOpen());
        EXPECT_EQ(f().text("txtLan", 0), "Dated");
        clickButton("cmdCancel", 0);
    }
    EXPECT_EQ(landmarks(), 0);

    // Leaving the tab is refused as OK is: one message naming the first date that is none,
    // nothing stored, the tab and the entry kept.
    clickButton("cmdNew", 0);
    type("txtYear", "1996", 0);
    type("cboMonth", "FEB", 0);
    type("txtDay", "30", 0);
    type("txtYear1", "1997", 0);
    type("cboMonth1", "FEB", 0);
    type("txtDay1", "29", 0);
    type("txtLan", "Left", 0);
    const size_t before = shown();
    selectTab(1);
    ASSERT_EQ(shown(), before + 1);
    EXPECT_EQ(lastText(), "The start date 30 FEB 1996 is not a date.");
    EXPECT_EQ(w().SSTab1().tab(), 0);
    EXPECT_TRUE(panelOpen());
    EXPECT_EQ(f().text("txtLan", 0), "Left");
    EXPECT_EQ(landmarks(), 0);
}

class ReadOnlyFile : public Refusal {
protected:
    void prepare() override { makeReadOnly(db.path()); }
};

TEST_F(ReadOnlyFile, OpensForViewingAndKeepsWhatCannotBeSaved)
{
    ASSERT_EQ(startBoxes, 1u);
    EXPECT_EQ(boxes().shown[0].text,
              "The case database " + db.path() +
                  " is read-only.  Cases can be opened and viewed, but nothing can be saved.");
    EXPECT_EQ(shown(), 0u);

    // Nothing typed: tab changes store nothing and say nothing.
    selectTab(1);
    selectTab(0);
    EXPECT_EQ(shown(), 0u);

    type("txtID", "77");
    selectTab(1);
    ASSERT_EQ(shown(), 1u);
    EXPECT_EQ(lastText(),
              "The case file " + db.path() +
                  " is read-only, so nothing can be saved in it.  Nothing was stored, and the work on "
                  "screen is kept.");
    // Coming back is no new try: nothing can be saved until the file is writable.
    selectTab(0);
    EXPECT_EQ(shown(), 1u);
    EXPECT_EQ(f().text("txtID"), "77");

    markEvent(3, 5, "Kept");
    clickButton("cmdOK", 0);
    EXPECT_EQ(shown(), 2u);
    EXPECT_TRUE(panelOpen());
    EXPECT_EQ(f().text("txtLan", 0), "Kept");
    EXPECT_EQ(landmarks(), 0);
}

TEST_F(ReadOnlyFile, HealthAnswersThatCannotBeStoredStayOnScreen)
{
    selectTab(6);
    answer({1, 0, 0, 1});
    selectTab(0);
    ASSERT_EQ(shown(), 1u);
    EXPECT_EQ(lastText(),
              "The case file " + db.path() +
                  " is read-only, so nothing can be saved in it.  Nothing was stored, and the work on "
                  "screen is kept.");
    selectTab(6);
    EXPECT_EQ(answersShown(), "YNNY");
    EXPECT_EQ(storedAnswers(), "");
}

// A file open for viewing refuses no read: tabs, cases and conditions are shown as stored, and
// answers looked at and not changed are not written, so nothing is said.
class ReadOnlyCases : public Refusal {
protected:
    void prepare() override
    {
        db.exec("INSERT INTO tblLandmark (SampleID, SIndex, EIndex, Event) VALUES ('0013-003', 30, '31', 'Theirs')");
        db.exec("INSERT INTO tblHealthQ (SampleID, HBP, HBS, CAN, CLD) VALUES ('0013-002', 1, 0, 0, 0)");
        db.exec(
            "INSERT INTO tblHealth (SampleID, Diagnose, Type, SIndex, EIndex) VALUES ('0013-002', 'HBP', 'S', 9, '9')");
        makeReadOnly(db.path());
    }
};

TEST_F(ReadOnlyCases, TabsCasesAndConditionsAreShownAsStoredWithoutAWord)
{
    ASSERT_TRUE(openCase("0013-003"));
    EXPECT_EQ(f().text("txtSampleID"), "0013-003");
    EXPECT_EQ(f().row("lblLan")->cell(30).back, vs::CellColour::SavedBlue);
    ASSERT_TRUE(openCase("0013-002"));
    selectTab(6);
    EXPECT_EQ(answersShown(), "YNNN");
    chooseCondition(1);
    ASSERT_EQ(w().SSTab2().tab(), 1);
    EXPECT_EQ(f().row("lblHlth")->cell(9).back, vs::CellColour::HBPCyan);
    selectTab(0);
    selectTab(6);
    EXPECT_EQ(answersShown(), "YNNN");
    EXPECT_EQ(shown(), 0u);
}

// Start-up over files the program cannot work with: one message, and the program does not start.
struct BadFile {
    const char* what;
    std::function<void(const vt::TempDatabase&)> spoil;
    const char* told;
};

void damagePage(const vt::TempDatabase& db)
{
    QString rows;
    for (int i = 0; i < 300; ++i)
        rows += QString("%1('0013-002', %2, '%2', '%3')")
                    .arg(i ? "," : "")
                    .arg(i % 72 + 1)
                    .arg(QString(80, QChar('a' + i % 26)));
    db.exec("INSERT INTO tblLandmark (SampleID, SIndex, EIndex, Event) VALUES " + rows);
    db.damageRootPage("tblLandmark");
}

TEST(FileCheckedAtStart, ADamagedFileOrAMissingTableOrColumnEndsTheProgramWithOneMessage)
{
    const BadFile cases[] = {
        {"damaged page", damagePage, "it is damaged"},
        {"dropped table", [](const vt::TempDatabase& db) { db.exec("DROP TABLE tblAddress"); },
         "the table 'tblAddress' is missing"},
        {"dropped column", [](const vt::TempDatabase& db) { db.exec("ALTER TABLE tblLandmark DROP COLUMN Event"); },
         "the column 'Event' of the table 'tblLandmark' is missing"},
        {"dropped health answers", [](const vt::TempDatabase& db) { db.exec("DROP TABLE tblHealthQ"); },
         "the table 'tblHealthQ' is missing"},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.what);
        vt::ScriptedServices services;
        vt::TempDatabase db;
        c.spoil(db);
        auto program = vs::Program::start(db.dir(), vs::SplashMode::Modeless);
        EXPECT_EQ(program, nullptr);
        ASSERT_EQ(services.boxes().shown.size(), 1u);
        const QString text = services.boxes().shown[0].text;
        EXPECT_TRUE(text.startsWith("The case database " + db.path() + " cannot be used: " + c.told))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith(".  The program will end.")) << text.toStdString();
        EXPECT_EQ(services.boxes().shown[0].icon, vp::MsgIcon::Critical);
    }
}

TEST(FileCheckedAtStart, AFileHeldByAnotherProgramAtStartIsToldOnce)
{
    const vt::ShortLockWait shortWait;
    vt::ScriptedServices services;
    vt::TempDatabase db;
    {
        OtherProgram other(db.path());
        auto program = vs::Program::start(db.dir(), vs::SplashMode::Modeless);
        EXPECT_EQ(program, nullptr);
    }
    ASSERT_EQ(services.boxes().shown.size(), 1u);
    EXPECT_EQ(services.boxes().shown[0].text,
              "The case database " + db.path() +
                  " cannot be used: it is in use by another program.  The program will end.");
}

} // namespace
