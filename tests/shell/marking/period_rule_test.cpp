/*
 * Checks the rule that turns one end's year, month, third and typed day into a calendar cell index
 * and a date, and the steps that save a tab's period into a landmark record. getCellIndex and
 * getPeriodDate are run straight from a table of cases. The PeriodSave fixture fills a real
 * window's fields per tab and reads one tab with readPeriod. It writes the period through
 * writeEnteredPeriod and writeComputedPeriod into a new tblLandmark row and checks the stored
 * columns after update. dateComparison is checked for reading the shown tab into the case state's
 * start and end dates.
 */
#include "shell/state/case_state.h"
#include "shell/marking/date_fields.h"
#include "shell/window/main_window.h"
#include "shell/marking/period_rule.h"
#include "support/scripted.h"
#include "support/testdb.h"

#include "platform/error.h"

#include <gtest/gtest.h>

namespace {

// One end of a period as typed or filled in, and what the rule makes of it. An invalid date
// means the fields do not make a date.
struct RuleCase {
    const char* what;
    const char* year;
    const char* month;
    const char* third;
    const char* day;
    // Marks the fields as an end rather than a start, which changes how P and the date are read.
    bool end;
    int index;
    QDate date;
};

// Ordinary rows fit 36 for 1997, plus three per month, plus the third, plus one: 1997 MAR Middle
// gives 36 + 6 + 1 + 1 = 44. Years before 1996 count as 1996 and later years as 1997. A typed day
// of up to 10, 11 to 20 or 21 on picks the third. Without a day, the date falls on the 1st, 11th
// or 21st. P counts as 1996 at a start and 1997 at an end.
const RuleCase kRuleCases[] = {
    {"start before the calendar", "P", "JAN", "First", "", false, 1, QDate(1996, 1, 1)},
    {"first cell", "1996", "JAN", "First", "", false, 1, QDate(1996, 1, 1)},
    {"end after the calendar", "P", "DEC", "Last", "", true, 72, QDate(1997, 12, 31)},
    {"end P counts as 1997 whatever the month", "P", "JAN", "First", "", true, 37, QDate(1997, 12, 31)},
    {"middle third dates the 11th", "1997", "MAR", "Middle", "", false, 44, QDate(1997, 3, 11)},
    {"typed day decides the third", "1996", "JUN", "Last", "5", false, 16, QDate(1996, 6, 5)},
    {"later year counts as 1997 but keeps its date", "1998", "FEB", "First", "", false, 40, QDate(1998, 2, 1)},
    {"earlier year counts as 1996", "1995", "MAY", "Middle", "", false, 14, QDate(1995, 5, 11)},
    {"day 10: first third", "1996", "JAN", "Last", "10", false, 1, QDate(1996, 1, 10)},
    {"day 11: middle third", "1996", "JAN", "First", "11", false, 2, QDate(1996, 1, 11)},
    {"day 20: middle third", "1996", "JAN", "First", "20", false, 2, QDate(1996, 1, 20)},
    {"day 21: last third", "1996", "JAN", "First", "21", false, 3, QDate(1996, 1, 21)},
    {"day 0: first third, no date", "1996", "JAN", "Last", "0", false, 1, QDate()},
    {"last third of an end dates the 21st", "1997", "APR", "Last", "", true, 48, QDate(1997, 4, 21)},
    {"end in 1996 stays in 1996", "1996", "APR", "Last", "", true, 12, QDate(1996, 4, 21)},
    {"start P with a typed day is no date", "P", "MAR", "First", "5", false, 7, QDate()},
    {"end P with a typed day is no date", "P", "MAR", "First", "5", true, 43, QDate()},
    {"third outside the list: first in the index, 21st in the date", "1996", "JUL", "", "", false, 19,
     QDate(1996, 7, 21)},
    {"empty year", "", "JAN", "Middle", "", false, 2, QDate()},
    {"month outside the list", "1997", "", "Last", "", false, 38, QDate()},
    {"month compared case-sensitively in the index only", "1996", "Mar", "First", "", false, 0, QDate(1996, 3, 1)},
};

TEST(PeriodRule, CellIndexAndDateOfOneEnd)
{
    // A row with no valid date still expects an index from getCellIndex, such as 7 for a start P
    // MAR with day 5, while getPeriodDate must throw VError.
    for (const RuleCase& c : kRuleCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(vs::getCellIndex(c.year, c.month, c.third, c.day, c.end), c.index);
        if (c.date.isValid()) {
            EXPECT_EQ(vs::getPeriodDate(c.year, c.month, c.third, c.day, c.end), c.date);
        } else {
            EXPECT_THROW(vs::getPeriodDate(c.year, c.month, c.third, c.day, c.end), vp::VError);
        }
    }
}

// The shared save steps and OK's date pair, on a real window and a landmark row.
class PeriodSave : public ::testing::Test {
protected:
    // Each test gets a fresh temporary database with a new tblLandmark row keyed 0001-001, the key
    // stored() queries by; tests call update before reading columns back.
    PeriodSave() : db_(false)
    {
        vs::resetCaseState();
        vs::LoadComboBox();
        w_.SSTab1().setEnabled(true);
        database_ = vp::Database::open(db_.path());
        rs_ = vp::Recordset::openTable(*database_, "tblLandmark");
        rs_->addNew();
        rs_->setField("SampleID", "0001-001");
    }

    // start and end each hold year, month, third and day in that order, written to the unsuffixed
    // and the suffixed-1 fields of the given tab.
    void fill(int tab, const QStringList& start, const QStringList& end)
    {
        vp::ByName f = w_.form();
        f.setText("txtYear", start[0], tab);
        f.setText("cboMonth", start[1], tab);
        f.setText("cbo3rd", start[2], tab);
        f.setText("txtDay", start[3], tab);
        f.setText("txtYear1", end[0], tab);
        f.setText("cboMonth1", end[1], tab);
        f.setText("cbo3rd1", end[2], tab);
        f.setText("txtDay1", end[3], tab);
    }

    QString stored(const QString& column)
    {
        // Reads one column of the test row as text, so numbers come back formatted as the database
        // returns them, for example 3.0.
        return db_.scalar("SELECT " + column + " FROM tblLandmark WHERE SampleID = '0001-001'");
    }

    // Members are destroyed in reverse order, so the recordset goes before the database it was
    // opened on.
    vt::ScriptedServices services_;
    vt::TempDatabase db_;
    vs::MainWindow w_;
    std::unique_ptr<vp::Database> database_;
    std::unique_ptr<vp::Recordset> rs_;
};

TEST_F(PeriodSave, StoresTheEnteredFieldsDurationsIndexesAndDates)
{
    fill(0, {"1997", "MAR", "Middle", ""}, {"P", "DEC", "Last", ""});
    vp::ByName f = w_.form();
    f.setText("txtDD", "", 0);
    f.setText("txtWW", "3", 0);
    f.setText("txtMM", "7 1/2", 0);
    f.setText("txtYY", "x", 0);
    // Another tab's fields must not leak into tab 0's record.
    fill(1, {"1996", "JAN", "First", "4"}, {"1996", "FEB", "First", ""});
    // Tab 1 is shown while the period sits on tab 0, so the stored values prove that readPeriod(0,
    // true) reads tab 0 and not the shown tab.
    w_.SSTab1().setTab(1);

    vs::writeEnteredPeriod(*rs_, vs::readPeriod(0, true), true, "Error-savLan!");
    vs::writeComputedPeriod(*rs_, vs::readPeriod(0, true), "Error-savLan!");
    rs_->update();

    EXPECT_TRUE(services_.boxes().shown.empty());
    EXPECT_EQ(stored("SYear"), "1997");
    EXPECT_EQ(stored("SMonth"), "MAR");
    EXPECT_EQ(stored("SBy3rd"), "Middle");
    EXPECT_EQ(stored("SDay"), "");
    EXPECT_EQ(stored("EYear"), "P");
    EXPECT_EQ(stored("EMonth"), "DEC");
    EXPECT_EQ(stored("Eby3rd"), "Last");
    EXPECT_EQ(stored("EDay"), "");
    // An empty or non-numeric duration stores 0.0, and the text 7 1/2 is expected to store 71.0.
    EXPECT_EQ(stored("DD"), "0.0");
    EXPECT_EQ(stored("WW"), "3.0");
    EXPECT_EQ(stored("MM"), "71.0");
    EXPECT_EQ(stored("YY"), "0.0");
    EXPECT_EQ(stored("SIndex"), "44");
    EXPECT_EQ(stored("EIndex"), "72");
    EXPECT_EQ(stored("cSDate"), "1997-03-11");
    EXPECT_EQ(stored("cEDate"), "1997-12-31");
}

TEST_F(PeriodSave, WithoutDurationTheDurationColumnsStayEmpty)
{
    fill(0, {"1996", "JAN", "First", ""}, {"1996", "JAN", "Last", ""});
    w_.form().byName().setText("txtDD", "5", 0);
    // With false, writeEnteredPeriod writes the date fields but leaves DD NULL even though txtDD
    // holds 5.
    vs::writeEnteredPeriod(*rs_, vs::readPeriod(0, true), false, "Error-savLan!");
    rs_->update();
    EXPECT_EQ(stored("SYear"), "1996");
    EXPECT_EQ(stored("Eby3rd"), "Last");
    EXPECT_EQ(db_.scalar("SELECT DD IS NULL FROM tblLandmark"), "1");
}

TEST_F(PeriodSave, AFailingDateIsReportedOnceAndOnlyThatFieldIsLeftUnwritten)
{
    // The start, P with a typed day, makes no date. The end, day 14 of JUN, is Middle and gives
    // index 15 + 1 + 1 = 17.
    fill(0, {"P", "MAR", "First", "5"}, {"1996", "JUN", "Middle", "14"});

    vs::writeComputedPeriod(*rs_, vs::readPeriod(0, true), "Error-savLan!");
    rs_->update();

    ASSERT_EQ(services_.boxes().shown.size(), 1u);
    const vt::ShownBox& box = services_.boxes().shown[0];
    EXPECT_EQ(box.title, "Error-savLan!");
    // The message gives day, month and year as typed, followed by the end it concerns.
    EXPECT_EQ(box.text, "The start date 5 MAR P is not a date.");
    EXPECT_EQ(box.icon, vp::MsgIcon::Critical);
    EXPECT_EQ(vs::cs().gErrMsg, box.text);
    // The failure skips only cSDate: both indexes and the end date are still stored.
    EXPECT_EQ(stored("SIndex"), "7");
    EXPECT_EQ(stored("EIndex"), "17");
    EXPECT_EQ(db_.scalar("SELECT cSDate IS NULL FROM tblLandmark"), "1");
    EXPECT_EQ(stored("cEDate"), "1996-06-14");
}

TEST_F(PeriodSave, DateComparisonReadsTheTabShown)
{
    fill(0, {"1996", "JAN", "First", ""}, {"1996", "JAN", "First", ""});
    fill(4, {"1996", "OCT", "Last", ""}, {"1996", "OCT", "Middle", "11"});
    // Tab 0 holds other dates, so the expected October values can only come from tab 4, the shown
    // one. Last without a day gives the 21st, and day 11 is used as typed.
    w_.SSTab1().setTab(4);

    vs::dateComparison();

    EXPECT_EQ(vs::cs().gStartDate, QDate(1996, 10, 21));
    EXPECT_EQ(vs::cs().gEndDate, QDate(1996, 10, 11));
}

TEST_F(PeriodSave, DateComparisonRaisesOnAFieldThatIsNoDate)
{
    fill(2, {"1996", "OCT", "Last", ""}, {"", "OCT", "Middle", ""});
    w_.SSTab1().setTab(2);
    EXPECT_THROW(vs::dateComparison(), vp::VError);
    // The start date is already set when the end's empty year throws, so the start is assigned
    // before the end is computed, and gEndDate stays invalid.
    EXPECT_EQ(vs::cs().gStartDate, QDate(1996, 10, 21));
    EXPECT_FALSE(vs::cs().gEndDate.isValid());
}

} // namespace
