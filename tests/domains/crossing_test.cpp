// The domains read each other's rows: jobs stored on the employment tab decide what is red on the
// no-employer and time-away tabs, and spells without an employer turn job cells red.
#include "support/app_fixture.h"

#include "shell/calendar/cell_colours.h"

using vt::AppTest;
using namespace vs::CellColour;

namespace {

class Crossing : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // Job 1, one position over cells 1..20.
        db.exec("INSERT INTO tblEmployment (SampleID, JobNum, PosNum, SYear, SIndex, EIndex, Employer, Occupation, "
                "SMarker, EMarker) VALUES ('0013-002', '1', '1', '1996', 1, '20', 'Acme', 'Clerk', 'B', 'X')");
    }
    vp::Colour back(const QString& row, int k) { return f().row(row)->cell(k).back; }
};

TEST_F(Crossing, ASpellWithoutAnEmployerIsRedWhereAJobIsShown)
{
    db.exec(
        "INSERT INTO tblUnemployment (SampleID, Type, SYear, SIndex, EIndex) VALUES ('0013-002', 'Looking', '1996', 18, '22')");
    ASSERT_TRUE(openCase());
    selectTab(4);
    for (int k = 18; k <= 20; ++k) EXPECT_EQ(back("lblUnemp", k), ConflictRed) << k;
    for (int k = 21; k <= 22; ++k) EXPECT_EQ(back("lblUnemp", k), SavedBlue) << k;

    // The job's own cells inside the spell turn red on the employment tab.
    selectTab(3);
    EXPECT_EQ(back("lblEmpT", 18), ConflictRed);
    EXPECT_EQ(back("lblEmpT", 17), SavedBlue);
}

TEST_F(Crossing, TimeAwayIsRedOnlyWhereNoJobIsShown)
{
    db.exec("INSERT INTO tblTimeAway (SampleID, Type, SYear, SIndex, EIndex) VALUES "
            "('0013-002', 'Vacation', '1996', 5, '8'), ('0013-002', 'Strike', '1996', 30, '32')");
    ASSERT_TRUE(openCase());
    selectTab(5);
    for (int k = 5; k <= 8; ++k) EXPECT_EQ(back("lblTA", k), SavedBlue) << k;
    for (int k = 30; k <= 32; ++k) EXPECT_EQ(back("lblTA2", k), ConflictRed) << k;
}

TEST_F(Crossing, AJobSavedOnTheEmploymentTabIsReadByTheLaterTabs)
{
    ASSERT_TRUE(openCase());
    db.exec(
        "INSERT INTO tblUnemployment (SampleID, Type, SYear, SIndex, EIndex) VALUES ('0013-002', 'Looking', '1996', 40, '42')");
    // A second position of job 1 over cells 38..45, marked on its bottom lane.
    selectTab(3);
    clickCell("lblEmpB", 38);
    clickCell("lblEmpB", 45);
    type("txtEmp", "Porter", 1);
    clickButton("cmdOK", 3);
    ASSERT_EQ(scalar("SELECT count(*) FROM tblEmployment WHERE Occupation='Porter'"), "1");
    selectTab(4);
    EXPECT_EQ(back("lblUnemp", 41), ConflictRed);
}

TEST_F(Crossing, SpellsThatCannotBeReadAreToldOnceWhileTheJobsAreStillDrawnAndMarked)
{
    // A missing start, a text, a number beyond any cell, and one good spell over cells 10..12.
    db.exec("INSERT INTO tblUnemployment (SampleID, Type, SYear, SIndex, EIndex) VALUES "
            "('0013-002', 'Looking', '1996', 3, NULL), ('0013-002', 'Looking', '1996', 'abc', '9'), "
            "('0013-002', 'Not Looking', '1996', 40000, '41000'), ('0013-002', 'Looking', '1996', 10, '12')");
    const QString told = "tblUnemployment: 3 rows have a start or end that is not a calendar cell and are not drawn: "
                         "start 3, end empty; start abc, end 9; start 40000, end 41000.";
    ASSERT_TRUE(openCase());
    // Drawn by the jobs' marking and by the spells' own tab: one message.
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().shown[0].text, told);
    EXPECT_EQ(boxes().shown[0].title, "Error-dispEmpTimeLine!");
    EXPECT_EQ(boxes().shown[0].icon, vp::MsgIcon::Exclamation);

    // Entering the employment tab, saving a job and entering the spells' tab say nothing more;
    // the job is drawn and marked where the good spell lies.
    selectTab(3);
    for (int k = 10; k <= 12; ++k) EXPECT_EQ(back("lblEmpT", k), ConflictRed) << k;
    for (int k : {2, 9, 13, 19}) EXPECT_EQ(back("lblEmpT", k), SavedBlue) << k;
    clickCell("lblEmpB", 38);
    clickCell("lblEmpB", 45);
    type("txtEmp", "Porter", 1);
    clickButton("cmdOK", 3);
    EXPECT_EQ(scalar("SELECT count(*) FROM tblEmployment WHERE Occupation='Porter'"), "1");
    for (int k = 10; k <= 12; ++k) EXPECT_EQ(back("lblEmpT", k), ConflictRed) << k;
    selectTab(4);
    for (int k = 10; k <= 12; ++k) EXPECT_EQ(back("lblUnemp", k), ConflictRed) << k;
    selectTab(3);
    EXPECT_EQ(boxes().shown.size(), 1u);

    // Opening the case again tells once again.
    ASSERT_TRUE(openCase());
    ASSERT_EQ(boxes().shown.size(), 2u);
    EXPECT_EQ(boxes().shown[1].text, told);
}

} // namespace
