// Job positions through the real window: mark cells on a job's lanes, complete the panel, press
// OK, read the row back and look at the lanes, their caption rows, the job headers, the job cue
// rows and the red marks where a spell without an employer lies.
#include "support/domain_fixture.h"

#include "shell/state/case_state.h"
#include "shell/calendar/cell_colours.h"
#include "shell/marking/pick_row.h"
#include "platform/controls.h"

#include <tuple>

using vt::DomainTest;
using namespace vs::CellColour;
using vs::seasonColour;

namespace {

struct Position {
    QString occupation, employer, payType, payRate, ratePer, hours, hoursPer, note;
};

QString lane(int job, bool top) { return "lblEmp" + (job == 1 ? QString() : QString::number(job)) + (top ? "T" : "B"); }

class Employment : public DomainTest {
protected:
    Employment() : DomainTest(3, "tblEmployment", "picEmp") {}
    // Scrolls the job rows so that job `job`'s lanes can be clicked.
    void showJob(int job) { f().get<vp::ScrollBar>("Vscroll1", 3)->setValue(std::min(1080 * (job - 1), 16700)); }
    void mark(int job, bool top, int start, int end)
    {
        showJob(job);
        clickCell(lane(job, top), start);
        clickCell(lane(job, top), end);
    }
    void fill(const Position& p)
    {
        type("txtEmp", p.employer, 0);
        type("txtEmp", p.occupation, 1);
        type("cboEmp", p.payType, 0);
        type("txtEmp", p.payRate, 2);
        type("cboEmp", p.ratePer, 1);
        type("txtEmp", p.hours, 3);
        type("cboEmp", p.hoursPer, 2);
        type("txtEmp", p.note, 4);
    }
    void addPosition(int job, bool top, int start, int end, const Position& p)
    {
        mark(job, top, start, end);
        fill(p);
        clickButton("cmdOK", 3);
    }
    vp::Label* header(int job) { return f().get<vp::Label>("Label4", job); }

    // A drawn position: its inner cells a bar of `colour` carrying the end cell as key, its end
    // cells on their empty background with the marker letters.
    void expectPosition(const QString& row, int start, int end, const QString& sMarker = "X",
                        const QString& eMarker = "X")
    {
        expectSaved(row, start + 1, end - 1, QString::number(end));
        for (const auto& [k, letter] : {std::pair{start, sMarker}, std::pair{end, eMarker}}) {
            EXPECT_EQ(cell(row, k).back, seasonColour(k)) << row.toStdString() << " " << k;
            EXPECT_EQ(cell(row, k).fore, SavedBlue) << row.toStdString() << " " << k;
            EXPECT_EQ(cell(row, k).caption, letter) << row.toStdString() << " " << k;
        }
    }
    void expectCaption(const QString& row, int k, int width, const QString& text)
    {
        EXPECT_TRUE(cell(row, k).visible) << row.toStdString() << " " << k;
        EXPECT_EQ(cell(row, k).twips.width(), width) << row.toStdString() << " " << k;
        EXPECT_EQ(cell(row, k).caption, text) << row.toStdString() << " " << k;
    }
    // The three job cue rows: cells from..to shown in `colour` with `text`.
    void expectCue(int from, int to, vp::Colour colour, const QString& text)
    {
        for (const char* cue : {"lblEmpPre4", "lblEmpPre5", "lblEmpPre6"})
            for (int k = from; k <= to; ++k) {
                EXPECT_TRUE(cell(cue, k).visible) << cue << " " << k;
                EXPECT_EQ(cell(cue, k).back, colour) << cue << " " << k;
                EXPECT_EQ(cell(cue, k).fore, colour) << cue << " " << k;
                EXPECT_EQ(cell(cue, k).caption, text) << cue << " " << k;
            }
    }
    void expectNoCue(const std::vector<int>& cells)
    {
        for (const char* cue : {"lblEmpPre4", "lblEmpPre5", "lblEmpPre6"})
            for (int k : cells) EXPECT_FALSE(cell(cue, k).visible) << cue << " " << k;
    }
};

const Position kClerk{"Clerk", "Acme Mills", "Wage", "12.5", "Hour", "40", "Week", "part of the year"};

TEST_F(Employment, FirstPositionIsStoredWithAllItsColumnsAndDrawnOnTheTopLane)
{
    mark(5, true, 5, 9);
    EXPECT_TRUE(panelOpen());
    EXPECT_EQ(f().text("txtYear", 3), "1996");
    EXPECT_EQ(f().text("cboMonth", 3), "FEB");
    EXPECT_EQ(f().text("cbo3rd", 3), "Middle");
    EXPECT_EQ(f().text("cboMonth1", 3), "MAR");
    EXPECT_EQ(f().text("cbo3rd1", 3), "Last");
    EXPECT_EQ(f().text("txtEmp", 0), ""); // the job's first position proposes no employer
    EXPECT_EQ(f().text("cboSMarker", 3), "X");
    EXPECT_EQ(f().text("cboEMarker", 3), "X");
    for (int k = 5; k <= 9; ++k) EXPECT_EQ(cell("lblEmp5T", k).back, SelectYellow) << k;
    ASSERT_EQ(vs::cs().gRsEmp->editMode(), vp::EditAdd);
    EXPECT_EQ(vs::cs().gRsEmp->field("JobNum").toString(), "5");
    EXPECT_EQ(vs::cs().gRsEmp->field("PosNum").toString(), "1");

    fill(kClerk);
    clickButton("cmdOK", 3);
    EXPECT_FALSE(panelOpen());
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(field("SampleID || '|' || JobNum || '|' || PosNum", "1"), "0013-002|5|1");
    EXPECT_EQ(field("SYear || '|' || SMonth || '|' || SBy3rd || '|' || SDay", "1"), "1996|FEB|Middle|");
    EXPECT_EQ(field("EYear || '|' || EMonth || '|' || Eby3rd || '|' || EDay", "1"), "1996|MAR|Last|");
    EXPECT_EQ(field("DD || '|' || WW || '|' || MM || '|' || YY", "1"), "0.0|0.0|0.0|0.0");
    EXPECT_EQ(field("SMarker || '|' || EMarker", "1"), "X|X");
    EXPECT_EQ(field("PayType || '|' || RatePer || '|' || HoursPer", "1"), "Wage|Hour|Week");
    EXPECT_EQ(field("Employer || '|' || Occupation || '|' || Note", "1"), "Acme Mills|Clerk|part of the year");
    EXPECT_EQ(field("PayRate || '|' || Hours || '|' || typeof(PayRate)", "1"), "12.5|40.0|real");
    EXPECT_EQ(field("SIndex || '|' || EIndex || '|' || typeof(EIndex)", "1"), "5|9|text");
    EXPECT_EQ(field("cSDate || '|' || cEDate", "1"), "1996-02-11|1996-03-21");

    expectPosition("lblEmp5T", 5, 9);
    expectEmpty("lblEmp5T", {4, 10});
    expectEmpty("lblEmp5B", {5, 6, 7, 8, 9});
    expectCaption("lblEmpTCap5", 5, 825, "Clerk");
    EXPECT_EQ(header(5)->caption(), "Acme Mills");
    EXPECT_EQ(header(5)->foreColour(), SavedBlue);
    EXPECT_FALSE(header(5)->isHidden());
    EXPECT_EQ(header(4)->caption(), "Job# 4");
    expectCue(5, 9, SelectYellow, "Clerk, Acme Mills");
    expectNoCue({4, 10});
    // The panel is emptied after OK; the markers go back to "X".
    EXPECT_EQ(f().text("txtEmp", 1), "");
    EXPECT_EQ(f().text("cboSMarker", 3), "X");
}

TEST_F(Employment, LaterPositionsTakeTheEmployerAlternateLanesAndCueColours)
{
    addPosition(5, true, 5, 9, kClerk);
    // Marked on the top lane, but the job's second position is drawn on the bottom one.
    mark(5, true, 20, 30);
    EXPECT_EQ(f().text("txtEmp", 0), "Acme Mills");
    EXPECT_EQ(vs::cs().gRsEmp->field("PosNum").toString(), "2");
    type("txtEmp", "Foreman", 1);
    type("txtEmp", "Bolt & Sons", 0);
    type("cboEMarker", "P", 3);
    clickButton("cmdOK", 3);
    EXPECT_EQ(field("PosNum || '|' || Employer || '|' || EMarker", "Occupation='Foreman'"), "2|Bolt & Sons|P");

    expectPosition("lblEmp5T", 5, 9);
    expectPosition("lblEmp5B", 20, 30, "X", "P");
    expectEmpty("lblEmp5T", {20, 25, 30});
    expectCaption("lblEmpBCap5", 20, 11 * 165, "Foreman");
    EXPECT_EQ(header(5)->caption(), "Bolt & Sons"); // the last position's employer
    expectCue(5, 9, SelectYellow, "Clerk, Acme Mills");
    expectCue(20, 30, FlagGreen, "Foreman, Bolt & Sons");

    // A position of another job takes its turn in the cue colours; the third of job 5 goes back
    // on top, and one over the middle of the top lane hides the header.
    addPosition(2, false, 12, 14, {"Cook", "Diner", "", "", "", "", "", ""});
    addPosition(5, false, 33, 41, {"Boss", "Acme Mills", "", "", "", "", "", ""});
    expectPosition("lblEmp2T", 12, 14);
    expectPosition("lblEmp5T", 33, 41);
    expectCue(12, 14, FlagGreen, "Cook, Diner");
    expectCue(20, 30, SelectYellow, "Foreman, Bolt & Sons");
    expectCue(33, 41, FlagGreen, "Boss, Acme Mills");
    EXPECT_TRUE(header(5)->isHidden());
    EXPECT_FALSE(header(2)->isHidden());

    // Earlier positions move the later ones to the other lane.
    addPosition(5, true, 1, 2, {"Intern", "Acme Mills", "", "", "", "", "", ""});
    expectPosition("lblEmp5T", 1, 2);
    expectPosition("lblEmp5B", 5, 9);
    expectPosition("lblEmp5T", 20, 30, "X", "P");
    expectPosition("lblEmp5B", 33, 41);
}

TEST_F(Employment, JobCellsInsideSpellsWithoutAnEmployerTurnRed)
{
    // One unreadable spell is reported once and the others are still marked; a spell reaching
    // past the calendar marks the cells on it.
    db.exec("INSERT INTO tblUnemployment (SampleID, Type, SIndex, EIndex) VALUES "
            "('0013-002', 'Looking', 3, NULL), ('0013-002', 'Looking', 7, '8'), "
            "('0013-002', 'Not Looking', 70, '80'), ('0013-003', 'Looking', 1, '72')");
    addPosition(5, true, 5, 9, kClerk);
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().shown[0].title, "Error-dispEmpTimeLine!");
    EXPECT_EQ(boxes().shown[0].text,
              "tblUnemployment: 1 row has a start or end that is not a calendar cell and is "
              "not drawn: start 3, end empty.");
    boxes().shown.clear();
    // Told once for the case: the next save (its one question asked) and entering the tab say
    // nothing more.
    addPosition(14, false, 68, 72, {"Guard", "Depot", "", "", "", "", "", ""});
    selectTab(2);
    selectTab(3);
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().shown[0].text, "Is this a post-1997/current event?");
    boxes().shown.clear();

    for (int k : {7, 8}) {
        EXPECT_EQ(cell("lblEmp5T", k).back, ConflictRed) << k;
        EXPECT_EQ(cell("lblEmp5T", k).fore, ConflictRed) << k;
        EXPECT_EQ(cell("lblEmp5T", k).caption, "9") << k;
    }
    EXPECT_EQ(cell("lblEmp5T", 6).back, SavedBlue);
    EXPECT_EQ(cell("lblEmp5T", 5).fore, SavedBlue);
    EXPECT_EQ(cell("lblEmp5T", 9).fore, SavedBlue);
    // Job 14's lanes are drawn and marked like the others.
    EXPECT_EQ(cell("lblEmp14T", 69).back, SavedBlue);
    for (int k : {70, 71}) EXPECT_EQ(cell("lblEmp14T", k).back, ConflictRed) << k;
    EXPECT_EQ(cell("lblEmp14T", 72).back, seasonColour(72));
    EXPECT_EQ(cell("lblEmp14T", 72).fore, ConflictRed);
    EXPECT_EQ(cell("lblEmp14T", 72).caption, "X");
    // The cue rows are not marked.
    EXPECT_EQ(cell("lblEmpPre4", 7).back, SelectYellow);

    // A red cell does nothing, with or without a start pending; the position still opens from a
    // blue cell.
    showJob(5);
    clickCell("lblEmp5T", 7);
    EXPECT_FALSE(panelOpen());
    EXPECT_EQ(vs::pickState("lblEmp5T").clickCount, 2);
    clickCell("lblEmp5T", 30);
    clickCell("lblEmp5T", 8);
    EXPECT_FALSE(panelOpen());
    EXPECT_EQ(vs::pickState("lblEmp5T").clickCount, 1);
    EXPECT_EQ(vs::cs().gRsEmp->editMode(), vp::EditNone);
    clickCell("lblEmp5T", 6);
    EXPECT_TRUE(panelOpen());
    EXPECT_EQ(f().text("txtEmp", 1), "Clerk");
    clickButton("cmdCancel", 3);
}

TEST_F(Employment, AnOpenedPositionKeepsItsEndLetterRedInsideASpellWithoutAnEmployer)
{
    db.exec("INSERT INTO tblUnemployment (SampleID, Type, SIndex, EIndex) VALUES ('0013-002', 'Looking', 20, '22')");
    addPosition(2, true, 22, 26, kClerk);
    EXPECT_EQ(cell("lblEmp2T", 22).fore, ConflictRed);
    EXPECT_EQ(cell("lblEmp2T", 26).fore, SavedBlue);

    // Opened: the position shows yellow but for its end cells, which keep their background and
    // the colour of their letters, red inside the spell and blue outside it.
    showJob(2);
    clickCell("lblEmp2T", 24);
    ASSERT_TRUE(panelOpen());
    for (int k = 23; k <= 25; ++k) EXPECT_EQ(cell("lblEmp2T", k).back, SelectYellow) << k;
    for (int k : {22, 26}) EXPECT_EQ(cell("lblEmp2T", k).back, seasonColour(k)) << k;
    EXPECT_EQ(cell("lblEmp2T", 22).fore, ConflictRed);
    EXPECT_EQ(cell("lblEmp2T", 26).fore, SavedBlue);
    clickButton("cmdCancel", 3);
}

TEST_F(Employment, PositionsOfJob14AreDrawnReopenedEditedAndDeleted)
{
    addPosition(14, false, 40, 45, {"Driver", "Haulage", "Salary", "30000", "Year", "8", "Day", ""});
    EXPECT_EQ(field("JobNum || '|' || PosNum", "1"), "14|1");
    expectPosition("lblEmp14T", 40, 45);
    expectCaption("lblEmpTCap14", 40, 6 * 165, "Driver");
    EXPECT_EQ(header(14)->caption(), "Haulage");

    // Reopened from a bar cell: the panel shows the row and the position turns yellow but for
    // its marker cells.
    showJob(14);
    clickCell("lblEmp14T", 42);
    ASSERT_TRUE(panelOpen());
    EXPECT_EQ(vs::cs().gRsEmp->editMode(), vp::EditInProgress);
    EXPECT_EQ(f().text("txtEmp", 0), "Haulage");
    EXPECT_EQ(f().text("txtEmp", 1), "Driver");
    EXPECT_EQ(f().text("cboEmp", 0), "Salary");
    EXPECT_EQ(f().text("txtEmp", 2), "30000");
    EXPECT_EQ(f().text("cboEmp", 1), "Year");
    EXPECT_EQ(f().text("txtEmp", 3), "8");
    EXPECT_EQ(f().text("cboEmp", 2), "Day");
    EXPECT_EQ(f().text("txtYear", 3), "1997");
    EXPECT_EQ(f().text("cboMonth", 3), "FEB");
    EXPECT_EQ(f().text("cbo3rd", 3), "First");
    for (int k = 41; k <= 44; ++k) EXPECT_EQ(cell("lblEmp14T", k).back, SelectYellow) << k;
    EXPECT_EQ(cell("lblEmp14T", 40).back, seasonColour(40));
    EXPECT_EQ(cell("lblEmp14T", 40).fore, SavedBlue);

    type("txtEmp", "Chief driver", 1);
    type("cboSMarker", "P", 3);
    clickButton("cmdOK", 3);
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(field("Occupation || '|' || SMarker || '|' || PosNum", "1"), "Chief driver|P|1");
    expectPosition("lblEmp14T", 40, 45, "P", "X");

    // The marker cells open their position too; Cancel leaves it as it was.
    clickCell("lblEmp14T", 45);
    ASSERT_TRUE(panelOpen());
    EXPECT_EQ(f().text("cboSMarker", 3), "P");
    clickButton("cmdCancel", 3);
    expectPosition("lblEmp14T", 40, 45, "P", "X");

    clickCell("lblEmp14T", 40);
    ASSERT_TRUE(panelOpen());
    clickButton("cmdDelete", 3);
    EXPECT_EQ(rows(), 0);
    EXPECT_FALSE(panelOpen());
    expectEmpty("lblEmp14T", {40, 42, 45});
    EXPECT_EQ(header(14)->caption(), "Job# 14");
    expectNoCue({40, 45});
}

TEST_F(Employment, NumbersFollowTheHighestStored)
{
    // Position numbers: one above the job's highest, also after a delete.
    addPosition(6, true, 1, 5, {"A", "Works", "", "", "", "", "", ""});
    addPosition(6, true, 10, 15, {"B", "Works", "", "", "", "", "", ""});
    addPosition(6, true, 20, 25, {"C", "Works", "", "", "", "", "", ""});
    EXPECT_EQ(field("group_concat(PosNum, ',')", "JobNum='6' ORDER BY SIndex"), "1,2,3");
    showJob(6);
    clickCell("lblEmp6B", 12); // B is the job's second position: the bottom lane
    ASSERT_TRUE(panelOpen());
    EXPECT_EQ(f().text("txtEmp", 1), "B");
    clickButton("cmdDelete", 3);
    addPosition(6, true, 30, 35, {"D", "Works", "", "", "", "", "", ""});
    EXPECT_EQ(field("PosNum", "Occupation='D'"), "4");

    // A first row stored without an employer proposes none. New rows belong to the open case
    // whatever the identifier box shows.
    db.exec(
        "INSERT INTO tblEmployment (SampleID, JobNum, PosNum, SIndex, EIndex) VALUES ('0013-002', '7', '1', 50, '52')");
    selectTab(0);
    selectTab(3);
    type("txtSampleID", "0013-003");
    mark(7, false, 60, 62);
    EXPECT_EQ(f().text("txtEmp", 0), "");
    EXPECT_EQ(vs::cs().gRsEmp->field("PosNum").toString(), "2");
    EXPECT_EQ(vs::cs().gRsEmp->field("SampleID").toString(), "0013-002");
    clickButton("cmdCancel", 3);

    // New Job begins the job after the highest, but none after the last pair of lanes.
    clickButton("cmdNew", 3);
    ASSERT_EQ(vs::cs().gRsEmp->editMode(), vp::EditAdd);
    EXPECT_EQ(vs::cs().gRsEmp->field("JobNum").toString(), "8");
    EXPECT_EQ(vs::cs().gRsEmp->field("PosNum").toString(), "1");
    EXPECT_EQ(vs::cs().gRsEmp->field("SampleID").toString(), "0013-002");
    clickButton("cmdCancel", 3);
    db.exec(
        "INSERT INTO tblEmployment (SampleID, JobNum, PosNum, SIndex, EIndex) VALUES ('0013-002', '18', '1', 60, '61')");
    selectTab(0);
    selectTab(3);
    boxes().shown.clear();
    clickButton("cmdNew", 3);
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().shown[0].text, "All 18 job rows are in use.");
    EXPECT_EQ(boxes().shown[0].icon, vp::MsgIcon::Information);
    EXPECT_EQ(vs::cs().gRsEmp->editMode(), vp::EditNone);
    EXPECT_FALSE(panelOpen());
    EXPECT_EQ(rows(), 5);
}

TEST_F(Employment, LanesOfJobs1To3And10BehaveLikeTheOthers)
{
    struct Lane {
        int job;
        bool top;
    };
    const Lane lanes[] = {{1, true}, {1, false}, {2, true}, {2, false}, {3, true}, {3, false}, {10, true}, {10, false}};
    for (const Lane& l : lanes) {
        const QString name = lane(l.job, l.top);
        // A second click on the yellow start cell ends a one-cell position.
        mark(l.job, l.top, 10, 10);
        ASSERT_TRUE(panelOpen()) << name.toStdString();
        EXPECT_EQ(vs::cs().gRsEmp->field("JobNum").toString(), QString::number(l.job)) << name.toStdString();
        clickButton("cmdCancel", 3);
        EXPECT_EQ(cell(name, 10).back, seasonColour(10)) << name.toStdString();

        // An end before the start is refused and the start cell cleared; the next click starts.
        boxes().shown.clear();
        mark(l.job, l.top, 30, 12);
        ASSERT_EQ(boxes().shown.size(), 1u) << name.toStdString();
        EXPECT_EQ(boxes().shown[0].text,
                  "You have made an invalid date entry.  The starting date cannot be greater than the ending date.");
        EXPECT_FALSE(panelOpen()) << name.toStdString();
        EXPECT_EQ(cell(name, 30).back, seasonColour(30)) << name.toStdString();

        // The job's first position lies on its top lane, its second on the bottom one. A stored
        // position opens also while a start is pending, and the start stays pending.
        const int start = l.top ? 40 : 55;
        const QString occupation = "Job " + QString::number(l.job) + (l.top ? " top" : " bottom");
        addPosition(l.job, l.top, start, start + 4, {occupation, "", "", "", "", "", "", ""});
        expectPosition(name, start, start + 4);
        clickCell(name, 65);
        clickCell(name, start + 2);
        ASSERT_TRUE(panelOpen()) << name.toStdString();
        EXPECT_EQ(f().text("txtEmp", 1), occupation) << name.toStdString();
        EXPECT_EQ(vs::pickState(name).clickCount, 1) << name.toStdString();
        clickButton("cmdCancel", 3);
    }
    EXPECT_EQ(scalar("SELECT group_concat(JobNum, ',') FROM tblEmployment"), "1,1,2,2,3,3,10,10");
}

// A position gone from the table: the message, no lane changes colour (the other jobs' positions
// with the same key included), and the lanes take clicks as before.
TEST_F(Employment, APositionNotFoundPaintsNoLane)
{
    addPosition(1, true, 10, 20, {"Clerk", "", "", "", "", "", "", ""});
    addPosition(2, true, 14, 20, {"Cook", "", "", "", "", "", "", ""});
    addPosition(3, true, 16, 20, {"Guard", "", "", "", "", "", "", ""});
    db.exec("DELETE FROM tblEmployment WHERE JobNum = '1'");

    auto looks = [&] {
        std::vector<std::tuple<vp::Colour, vp::Colour, QString>> all;
        for (int job = 1; job <= 10; ++job)
            for (const bool top : {true, false})
                for (int k = 1; k <= 72; ++k) {
                    const vp::Cell& c = cell(lane(job, top), k);
                    all.emplace_back(c.back, c.fore, c.caption);
                }
        return all;
    };
    const auto before = looks();
    showJob(1);
    clickCell(lane(1, true), 15);
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().shown[0].text, "No record found for this case.");
    EXPECT_TRUE(before == looks());
    EXPECT_FALSE(panelOpen());

    // Job 2's position with the same key opens, and only its own cells turn yellow.
    showJob(2);
    clickCell(lane(2, true), 17);
    ASSERT_TRUE(panelOpen());
    EXPECT_EQ(f().text("txtEmp", 1), "Cook");
    for (int k = 15; k <= 19; ++k) EXPECT_EQ(cell(lane(2, true), k).back, SelectYellow) << k;
    for (int k = 11; k <= 19; ++k) EXPECT_EQ(cell(lane(1, true), k).back, SavedBlue) << k;
    for (int k = 17; k <= 19; ++k) EXPECT_EQ(cell(lane(3, true), k).back, SavedBlue) << k;
    clickButton("cmdCancel", 3);

    // An empty cell of job 1's lane still starts a position.
    mark(1, false, 30, 32);
    ASSERT_TRUE(panelOpen());
    EXPECT_EQ(vs::cs().gRsEmp->field("JobNum").toString(), "1");
    clickButton("cmdCancel", 3);
    EXPECT_EQ(boxes().shown.size(), 1u);
}

TEST_F(Employment, LeavingTheTabSavesAPositionWithAStartYearAndDrawsTheCueRows)
{
    mark(3, true, 15, 18);
    type("txtEmp", "Painter", 1);
    selectTab(4);
    EXPECT_EQ(field("JobNum || '|' || SIndex || '|' || EIndex || '|' || Occupation", "1"), "3|15|18|Painter");
    expectCue(15, 18, SelectYellow, "Painter, ");
    EXPECT_TRUE(cell("lblEmpPre4", 15).visible);

    selectTab(3);
    EXPECT_FALSE(panelOpen());
    expectPosition("lblEmp3T", 15, 18);
    // Without a start year the position is dropped.
    mark(3, true, 30, 33);
    type("txtYear", "", 3);
    selectTab(5);
    EXPECT_EQ(rows(), 1);
    expectNoCue({30, 33});
}

TEST_F(Employment, StoredRowsOfEveryShapeAreDrawn)
{
    // Stored end first, a job without lanes, one without an end cell.
    db.exec(
        "INSERT INTO tblEmployment (SampleID, JobNum, PosNum, SIndex, EIndex, SMarker, EMarker, Occupation, Employer) VALUES "
        "('0013-002', '4', '1', 12, '8', 'X', 'P', 'Welder', NULL), "
        "('0013-002', '25', '1', 30, '32', 'X', 'X', NULL, 'Yard'), "
        "('0013-002', '4', '2', 40, NULL, 'X', 'X', 'Lost', 'Lost')");
    selectTab(0);
    boxes().shown.clear();
    selectTab(3);
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().shown[0].title, "Error-dispEmpTimeLine!");

    for (int k = 9; k <= 11; ++k) EXPECT_EQ(cell("lblEmp4T", k).caption, "8") << k;
    EXPECT_EQ(cell("lblEmp4T", 12).caption, "X");
    EXPECT_EQ(cell("lblEmp4T", 8).caption, "P");
    expectCaption("lblEmpTCap4", 8, 825, "Welder");
    EXPECT_EQ(header(4)->caption(), "Job# 4"); // no employer stored
    EXPECT_EQ(header(4)->foreColour(), SavedBlue);
    expectCue(8, 12, SelectYellow, "Welder, ");
    expectCue(30, 32, FlagGreen, ", Yard");
    expectNoCue({40});
    expectEmpty("lblEmp4B", {40, 41});

    // The reversed position opens from its cells like any other.
    showJob(4);
    clickCell("lblEmp4T", 10);
    ASSERT_TRUE(panelOpen());
    EXPECT_EQ(f().text("txtEmp", 1), "Welder");
    EXPECT_EQ(f().text("cboEMarker", 3), "P");
    clickButton("cmdCancel", 3);
}

} // namespace
