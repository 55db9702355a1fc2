// Numbers stored by hand or by another program that no row can have (a member or job number of
// 1e10, a position number beyond the highest a position can have): New and a job lane's end
// click pass them over or refuse in plain words, and never store a wrong or wrapped number.
#include "support/app_fixture.h"
#include "support/other_program.h"

#include "shell/calendar/cell_colours.h"
#include "shell/state/case_state.h"
#include "platform/controls.h"
#include "platform/recordset.h"

using vt::AppTest;

namespace {

struct StoredNumber {
    const char* what;
    const char* rows; // stored before: columns and VALUES, for the case 0013-002
    int laneJob; // 0: New on the row's tab; otherwise a position marked on this job's top lane
    const char* expected; // the number the new row is stored with; "" when none is begun
};

class StoredNumbers : public vt::OpenCaseTest {
protected:
    bool panelOpen(int tab)
    {
        const char* panel = tab == 2 ? "picHH" : "picEmp";
        return !f().get<vp::Picture>(panel, 0)->enabledFlag() && f().get(panel, 1)->isHidden();
    }
    // Two clicks on a job's top lane.
    void markPosition(int job, int from = 50, int to = 53)
    {
        f().get<vp::ScrollBar>("Vscroll1", 3)->setValue(std::min(1080 * (job - 1), 16700));
        const QString lane = "lblEmp" + QString::number(job) + "T";
        clickCell(lane, from);
        clickCell(lane, to);
    }
    int positions() const { return scalar("SELECT count(*) FROM tblEmployment").toInt(); }
};

TEST_F(StoredNumbers, NewAndTheNextPositionPassOverNumbersNoRowCanHaveAndNeverWrapOne)
{
    const StoredNumber cases[] = {
        {"member 1e10 beside member 2",
         "tblHHComposition (SampleID, PerNum, SIndex, EIndex) VALUES ('0013-002', '1e10', 1, '2'), "
         "('0013-002', '2', 3, '4')",
         0, "3"},
        {"member 1e10 stored as a number, alone",
         "tblHHComposition (SampleID, PerNum, SIndex, EIndex) VALUES ('0013-002', 1e10, 1, '2')", 0, "1"},
        {"job 1e10 beside job 4",
         "tblEmployment (SampleID, JobNum, PosNum, SIndex, EIndex) VALUES ('0013-002', '1e10', '1', 1, '2'), "
         "('0013-002', '4', '1', 3, '4')",
         0, "5"},
        {"position 99999999 beside position 1",
         "tblEmployment (SampleID, JobNum, PosNum, SIndex, EIndex) VALUES ('0013-002', '5', '1', 1, '2'), "
         "('0013-002', '5', '99999999', 5, '6')",
         5, "2"},
        {"position 32766: the highest number is still given",
         "tblEmployment (SampleID, JobNum, PosNum, SIndex, EIndex) VALUES ('0013-002', '5', '32766', 1, '2')", 5,
         "32767"},
        {"position 32767: none can follow it",
         "tblEmployment (SampleID, JobNum, PosNum, SIndex, EIndex) VALUES ('0013-002', '5', '1', 1, '2'), "
         "('0013-002', '5', '32767', 5, '6')",
         5, ""},
    };
    for (const StoredNumber& c : cases) {
        SCOPED_TRACE(c.what);
        const QString rows = c.rows;
        const QString table = rows.section(' ', 0, 0);
        const int tab = table == "tblHHComposition" ? 2 : 3;
        const QString column = tab == 2 ? "PerNum" : c.laneJob ? "PosNum" : "JobNum";
        db.exec("DELETE FROM tblHHComposition");
        db.exec("DELETE FROM tblEmployment");
        db.exec("INSERT INTO " + rows);
        const QString count = "SELECT count(*) FROM " + table;
        const int before = scalar(count).toInt();
        selectTab(tab == 2 ? 3 : 2);
        selectTab(tab);
        boxes().shown.clear();

        if (c.laneJob)
            markPosition(c.laneJob);
        else
            clickButton("cmdNew", tab);
        if (QString(c.expected).isEmpty()) {
            // Refused in plain words: no row begun, the lanes as stored.
            ASSERT_EQ(boxes().shown.size(), 1u);
            EXPECT_EQ(boxes().shown[0].text,
                      "Job 5 already has a position numbered 32767, the highest number a "
                      "position can have, so no further position can be added to it.");
            EXPECT_EQ(boxes().shown[0].icon, vp::MsgIcon::Information);
            EXPECT_FALSE(panelOpen(tab));
            EXPECT_EQ(f().row("lblEmp5T")->cell(51).back, vs::seasonColour(51));
            EXPECT_EQ(scalar(count).toInt(), before);
            continue;
        }
        EXPECT_TRUE(boxes().shown.empty());
        ASSERT_TRUE(panelOpen(tab));
        if (!c.laneJob) typePeriod(tab, {"1996", "SEP"}, {"1996", "OCT"});
        clickButton("cmdOK", tab);
        EXPECT_TRUE(boxes().shown.empty());
        ASSERT_EQ(scalar(count).toInt(), before + 1);
        EXPECT_EQ(scalar("SELECT " + column + " FROM " + table + " ORDER BY rowid DESC LIMIT 1"), c.expected);
        if (column == "JobNum") {
            EXPECT_EQ(scalar("SELECT PosNum FROM tblEmployment ORDER BY rowid DESC LIMIT 1"), "1");
        }
    }
}

TEST_F(StoredNumbers, APositionWhoseJobCannotBeReadIsNotBegunWithAnEarlierNumber)
{
    selectTab(3);
    markPosition(5);
    clickButton("cmdOK", 3);
    ASSERT_EQ(scalar("SELECT PosNum FROM tblEmployment"), "1");

    // The file is held at the end click: one plain message, no position begun.
    auto other = std::make_unique<vt::OtherProgram>(db.path());
    boxes().shown.clear();
    markPosition(5, 60, 63);
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_TRUE(boxes().shown[0].text.contains("is in use by another program")) << boxes().shown[0].text.toStdString();
    EXPECT_FALSE(panelOpen(3));
    EXPECT_EQ(vs::cs().gRsEmp->editMode(), vp::EditNone);
    other.reset();
    EXPECT_EQ(positions(), 1);

    // Once the file is free the next position takes the next number.
    markPosition(5, 30, 33);
    clickButton("cmdOK", 3);
    EXPECT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(scalar("SELECT group_concat(PosNum, ',') FROM tblEmployment"), "1,2");
}

} // namespace
