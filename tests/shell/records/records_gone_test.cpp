// Records, tables and columns another program takes away while the case is open, and a case file
// emptied to nothing: what was typed is stored as a new record or kept on screen, and each action
// tells once, in plain words.
#include "support/app_fixture.h"

#include "shell/calendar/cell_colours.h"
#include "shell/state/case_state.h"
#include "platform/controls.h"
#include "platform/recordset.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

using vt::AppTest;

namespace {

const QString kStoredAsNew = "While this entry was open, another program deleted it from the case file.  What was "
                             "typed in it has been stored as a new entry of this case.";

const QStringList kMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
const QStringList kThirds = {"First", "Middle", "Last"};

// The stored date fields of a period from its cells, as the program writes them.
QString periodValues(int start, int end)
{
    auto ends = [](int k) {
        return QString("'%1', '%2', '%3'")
            .arg(k > 36 ? "1997" : "1996", kMonths.at(((k - 1) % 36) / 3), kThirds.at((k - 1) % 3));
    };
    return ends(start) + ", " + ends(end) + QString(", %1, '%2'").arg(start).arg(end);
}

const QString kPeriodColumns = "SYear, SMonth, SBy3rd, EYear, EMonth, Eby3rd, SIndex, EIndex";

class Gone : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(openCase("0013-002"));
    }
    size_t shown() { return boxes().shown.size(); }
    const vt::ShownBox& last() { return boxes().shown.back(); }
    bool panelOpen(int tab)
    {
        static const char* panels[] = {"picLan", "picRes", "picHH", "picEmp", "picUnemp", "picTA", "picHlth"};
        return !f().get<vp::Picture>(panels[tab], 0)->enabledFlag();
    }
    void markEvent(int start, int end, const QString& event, const QString& note = {})
    {
        clickCell("lblLan", start);
        clickCell("lblLan", end);
        type("txtLan", event, 0);
        if (!note.isEmpty()) type("txtLan", note, 1);
    }
    // A click on a tab of the health tab's inner strip, as the user makes it.
    void chooseCondition(int t)
    {
        QTabBar* bar = w().SSTab2().bar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(t).center());
    }
    QString fileText() const { return db.path(); }
};

// One stored record per tab, opened by a click, typed into, deleted by another program, then OK.
struct OpenedRecord {
    int tab;
    const char* table;
    const char* keyColumns; // besides the period
    const char* keyValues;
    int start, end;
    const char* row; // the row the record is drawn on
    const char* box;
    int boxIndex;
    const char* typed;
    const char* stored; // what the case's rows of the table hold afterwards
    const char* readBack; // the columns read back, joined by '|'
    vp::Colour drawn;
};

TEST_F(Gone, ARecordDeletedMeanwhileIsStoredAsANewRecordOfTheCaseOnEveryTab)
{
    using namespace vs::CellColour;
    const OpenedRecord cases[] = {
        {0, "tblLandmark", "Event", "'Wedding'", 10, 12, "lblLan", "txtLan", 0, "Wedding, typed",
         "1|Wedding, typed|10|12", "count(*) || '|' || Event || '|' || SIndex || '|' || EIndex", SavedBlue},
        {1, "tblAddress", "City", "'Leeds'", 10, 12, "lblAddT", "txtRes", 1, "York", "1|York|10|12",
         "count(*) || '|' || City || '|' || SIndex || '|' || EIndex", SavedBlue},
        {2, "tblHHComposition", "PerNum, FName", "'1', 'Ann'", 10, 12, "lblHH1", "txtHH", 0, "Anna", "1|1|Anna|10|12",
         "count(*) || '|' || PerNum || '|' || FName || '|' || SIndex || '|' || EIndex", SavedBlue},
        {3, "tblEmployment", "JobNum, PosNum, Employer", "'1', '1', 'Acme'", 20, 22, "lblEmpT", "txtEmp", 1, "Welder",
         "1|1|1|Acme|Welder|20|22",
         "count(*) || '|' || JobNum || '|' || PosNum || '|' || Employer || '|' || Occupation || '|' || SIndex || '|' "
         "|| EIndex",
         SavedBlue},
        {4, "tblUnemployment", "Type", "'Looking'", 30, 32, "lblUnemp", "txtUnemp", -1, "Looked hard",
         "1|Looking|Looked hard|30|32", "count(*) || '|' || Type || '|' || Note || '|' || SIndex || '|' || EIndex",
         SavedBlue},
        {5, "tblTimeAway", "Type", "'Vacation'", 20, 22, "lblTA", "txtTA", -1, "Coast", "1|Vacation|Coast|20|22",
         "count(*) || '|' || Type || '|' || Note || '|' || SIndex || '|' || EIndex", SavedBlue},
        {6, "tblHealth", "Diagnose, Type, NumOfOcc", "'HBP', 'M', '2'", 12, 12, "lblHlth2", "Text1", -1, "4",
         "1|HBP|M|4|12|12",
         "count(*) || '|' || Diagnose || '|' || Type || '|' || NumOfOcc || '|' || SIndex || '|' || EIndex", HBPCyan},
    };
    db.exec("INSERT INTO tblHealthQ (SampleID, HBP, HBS, CAN, CLD) VALUES ('0013-002', 1, 0, 0, 0)");
    for (const OpenedRecord& c : cases)
        db.exec(QString("INSERT INTO %1 (SampleID, %2, %3) VALUES ('0013-002', %4, %5)")
                    .arg(c.table, kPeriodColumns, c.keyColumns, periodValues(c.start, c.end), c.keyValues));
    ASSERT_TRUE(openCase("0013-002"));
    const QString caseRows = " FROM %1 WHERE SampleID='0013-002'";

    for (const OpenedRecord& c : cases) {
        SCOPED_TRACE(c.table);
        selectTab(c.tab);
        if (c.tab == 6) chooseCondition(1);
        const int cell = (c.start + c.end) / 2;
        clickCell(c.row, cell);
        ASSERT_TRUE(panelOpen(c.tab));
        type(c.box, c.typed, c.boxIndex);
        db.exec(QString("DELETE FROM %1").arg(c.table));
        const size_t before = shown();
        clickButton("cmdOK", c.tab);

        ASSERT_EQ(shown(), before + 1);
        EXPECT_EQ(last().text, kStoredAsNew);
        EXPECT_EQ(last().title, "Vestorin");
        EXPECT_EQ(scalar("SELECT " + QString(c.readBack) + caseRows.arg(c.table)), c.stored);
        EXPECT_FALSE(panelOpen(c.tab));
        EXPECT_EQ(f().row(c.row)->cell(cell).back, c.drawn);

        // The record drawn is the one stored: it opens with what was typed, and OK again is quiet.
        clickCell(c.row, cell);
        EXPECT_EQ(f().text(c.box, c.boxIndex), c.typed);
        clickButton("cmdOK", c.tab);
        EXPECT_EQ(shown(), before + 1);
        EXPECT_EQ(scalar("SELECT " + QString(c.readBack) + caseRows.arg(c.table)), c.stored);
    }
}

TEST_F(Gone, ARecordDeletedMeanwhileIsStoredAsNewWhenTheTabIsLeftToo)
{
    markEvent(4, 6, "Moved");
    clickButton("cmdOK", 0);
    clickCell("lblLan", 5);
    type("txtLan", "Moved twice", 0);
    db.exec("DELETE FROM tblLandmark");
    const size_t before = shown();
    selectTab(1);
    ASSERT_EQ(shown(), before + 1);
    EXPECT_EQ(last().text, kStoredAsNew);
    EXPECT_EQ(scalar("SELECT count(*) || '|' || Event || '|' || SIndex || '|' || EIndex FROM tblLandmark"),
              "1|Moved twice|4|6");
}

// A table or a column dropped by another program while the case is open.
struct Dropped {
    const char* what;
    const char* sql;
    bool readAgain; // the tab is entered again after the drop, so its rows are read without it
    const char* told;
};

class DroppedWhileRunning : public Gone, public ::testing::WithParamInterface<Dropped> {};

TEST_P(DroppedWhileRunning, ASaveThatCannotWriteItStoresNothingAndKeepsTheEntry)
{
    const Dropped& c = GetParam();
    if (!c.readAgain) markEvent(4, 6, "Moved", "By train");
    db.exec(c.sql);
    if (c.readAgain) {
        selectTab(1);
        selectTab(0);
        markEvent(4, 6, "Moved", "By train");
    }
    const QString told = "The case file " + db.path() + c.told +
        "  The work on screen is kept.  Close the program and have the file restored from a copy.";
    const size_t before = shown();
    clickButton("cmdOK", 0);
    ASSERT_EQ(shown(), before + 1);
    EXPECT_EQ(last().text, told);
    EXPECT_EQ(last().title, "Vestorin");
    EXPECT_TRUE(panelOpen(0));
    EXPECT_EQ(f().text("txtLan", 0), "Moved");
    EXPECT_EQ(f().text("txtLan", 1), "By train");
    EXPECT_EQ(vs::cs().gRsLan->editMode(), vp::EditAdd);
    if (QString(c.sql).startsWith("ALTER")) {
        EXPECT_EQ(scalar("SELECT count(*) FROM tblLandmark"), "0");
    }

    // Leaving the tab tries again: one message, and the entry is still there to come back to.
    selectTab(2);
    EXPECT_EQ(shown(), before + 2);
    EXPECT_EQ(last().text, told);
    selectTab(0);
    EXPECT_EQ(f().text("txtLan", 1), "By train");
    EXPECT_TRUE(panelOpen(0));
}

INSTANTIATE_TEST_SUITE_P(
    Gone, DroppedWhileRunning,
    ::testing::Values(
        Dropped{"ColumnDroppedAfterTheRowsWereRead", "ALTER TABLE tblLandmark DROP COLUMN Note", false,
                " has no column Note in its table tblLandmark any more, so nothing can be read from or stored in "
                "that column."},
        Dropped{"ColumnDroppedBeforeTheRowsWereRead", "ALTER TABLE tblLandmark DROP COLUMN Note", true,
                " has no column Note in its table tblLandmark any more, so nothing can be read from or stored in "
                "that column."},
        Dropped{"TableDropped", "DROP TABLE tblLandmark", false,
                " has no table tblLandmark any more, so nothing can be read from or stored in it."}),
    [](const ::testing::TestParamInfo<Dropped>& info) { return std::string(info.param.what); });

TEST_F(Gone, AColumnTheDrawingReadsDroppedIsToldInPlainWordsOncePerAction)
{
    markEvent(4, 6, "Moved");
    clickButton("cmdOK", 0);
    db.exec("ALTER TABLE tblLandmark DROP COLUMN Event");
    const size_t before = shown();
    selectTab(1);
    selectTab(0);
    ASSERT_EQ(shown(), before + 1);
    EXPECT_EQ(last().text,
              "The case file " + db.path() +
                  " has no column Event in its table tblLandmark any more, so nothing can be read from "
                  "or stored in that column.  The work on screen is kept.  Close the program and have "
                  "the file restored from a copy.");
    EXPECT_EQ(last().title, "Vestorin");
}

TEST_F(Gone, AColumnAQueryFiltersOrSortsOnIsNamedInPlainWordsOnEveryPath)
{
    const QString told = "The case file " + db.path() +
        " has no column %1 in its table %2 any more, so nothing can "
        "be read from or stored in that column.  The work on screen "
        "is kept.  Close the program and have the file restored "
        "from a copy.";
    // The residences are read in the order of their start.
    db.exec("ALTER TABLE tblAddress DROP COLUMN SIndex");
    size_t before = shown();
    selectTab(1);
    ASSERT_EQ(shown(), before + 1);
    EXPECT_EQ(last().text, told.arg("SIndex", "tblAddress"));

    // A job's positions are read by its number: drawing the lanes, marking one on a lane, New Job.
    db.exec("INSERT INTO tblEmployment (SampleID, JobNum, PosNum, SIndex, EIndex) VALUES ('0013-002', '1', '1', 30, "
            "'32')");
    db.exec("ALTER TABLE tblEmployment DROP COLUMN JobNum");
    const std::function<void()> actions[] = {
        [&] { selectTab(3); },
        [&] {
            clickCell("lblEmpT", 5);
            clickCell("lblEmpT", 7);
        },
        [&] { clickButton("cmdNew", 3); },
    };
    for (const auto& act : actions) {
        before = shown();
        act();
        ASSERT_EQ(shown(), before + 1);
        EXPECT_EQ(last().text, told.arg("JobNum", "tblEmployment"));
        // No entry is begun that would be stored without its job number.
        EXPECT_FALSE(panelOpen(3));
        EXPECT_EQ(vs::cs().gRsEmp ? vs::cs().gRsEmp->editMode() : vp::EditNone, vp::EditNone);
    }
}

TEST_F(Gone, AFileEmptiedToNothingIsADamagedFileAndTheEntryStays)
{
    markEvent(4, 6, "Moved", "By train");
    type("txtIWName", "Ann");
    ASSERT_TRUE(QFile::resize(db.path(), 0));
    const QString damaged = "The case file " + db.path() +
        " is damaged (the file is empty).  Nothing was stored, and the work on screen is kept.  Close the program "
        "and have the file repaired or restored from a copy.";
    const size_t before = shown();
    clickButton("cmdOK", 0);
    ASSERT_EQ(shown(), before + 1);
    EXPECT_EQ(last().text, damaged);
    EXPECT_TRUE(panelOpen(0));
    EXPECT_EQ(f().text("txtLan", 0), "Moved");

    selectTab(1);
    EXPECT_EQ(shown(), before + 2);
    EXPECT_EQ(last().text, damaged);
    selectTab(0);
    EXPECT_EQ(f().text("txtLan", 1), "By train");
    EXPECT_EQ(f().text("txtIWName"), "Ann");

    // Quit never ends quietly over the entry: either the program stays, or the interviewer was
    // asked whether to end without it.
    const size_t beforeQuit = shown();
    clickButton("cmdQuit1");
    bool asked = false;
    for (size_t i = beforeQuit; i < shown(); ++i) asked = asked || boxes().shown[i].buttons == vp::MsgButtons::YesNo;
    EXPECT_TRUE(ended == 0 || asked);
    EXPECT_EQ(QFileInfo(db.path()).size(), 0);
}

TEST(EmptiedFileAtStart, IsToldAsADamagedFile)
{
    vt::ScriptedServices services;
    vt::TempDatabase db;
    ASSERT_TRUE(QFile::resize(db.path(), 0));
    auto program = vs::Program::start(db.dir(), vs::SplashMode::Modeless);
    EXPECT_EQ(program, nullptr);
    ASSERT_EQ(services.boxes().shown.size(), 1u);
    EXPECT_EQ(services.boxes().shown[0].text,
              "The case database " + db.path() + " cannot be used: it is damaged.  The program will end.");
    EXPECT_EQ(QFileInfo(db.path()).size(), 0);
}

// The interviewer's boxes on the landmark tab.
class Interviewer : public Gone {
protected:
    QString resp(const QString& field) const
    {
        return scalar("SELECT " + field + " FROM tblRespondent WHERE SampleID='0013-002'");
    }
};

TEST_F(Interviewer, BoxesNobodyTouchedDoNotOverwriteWhatAnotherProgramStored)
{
    // The case is new: the date and start time show today; another program fills the row
    // meanwhile, then the interviewer types the ID only.
    db.exec("UPDATE tblRespondent SET IWName='Other Writer', IWDate='1/2/1998', STime='09:00 AM', "
            "LanETime='09:30 AM', ETime='10:00 AM' WHERE SampleID='0013-002'");
    type("txtID", "17");
    selectTab(1);
    EXPECT_EQ(resp("IWID"), "17");
    EXPECT_EQ(resp("IWName"), "Other Writer");
    EXPECT_EQ(resp("IWDate"), "1/2/1998");
    EXPECT_EQ(resp("STime"), "09:00 AM");
    EXPECT_EQ(resp("LanETime"), "09:30 AM");
    EXPECT_EQ(resp("ETime"), "10:00 AM");

    // Entering the tab shows the row; what the interviewer changes is stored, the rest is not
    // written over again.
    selectTab(0);
    EXPECT_EQ(f().text("txtIWName"), "Other Writer");
    db.exec("UPDATE tblRespondent SET IWID='18' WHERE SampleID='0013-002'");
    type("txtIWName", "R. Okafor");
    type("txtIWETime", "");
    selectTab(1);
    EXPECT_EQ(resp("IWID"), "18");
    EXPECT_EQ(resp("IWName"), "R. Okafor");
    EXPECT_EQ(resp("ETime"), "");
    EXPECT_EQ(resp("STime"), "09:00 AM");
}

TEST_F(Interviewer, DetailsTypedForACaseAnotherProgramDeletedAreToldOnce)
{
    // Nothing typed: leaving the tab says nothing.
    db.exec("DELETE FROM tblRespondent WHERE SampleID='0013-002'");
    const size_t before = shown();
    selectTab(1);
    EXPECT_EQ(shown(), before);

    selectTab(0);
    type("txtIWName", "Ann");
    selectTab(1);
    ASSERT_EQ(shown(), before + 1);
    EXPECT_EQ(last().text,
              "The case 0013-002 is no longer in the case file " + db.path() +
                  ": another program deleted it while it was open, so the interviewer's details typed "
                  "for it cannot be stored.");
    EXPECT_EQ(last().title, "Vestorin");
    selectTab(2);
    EXPECT_EQ(shown(), before + 1);
}

} // namespace
