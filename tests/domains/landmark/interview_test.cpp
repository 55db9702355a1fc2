// The interview record: the respondent shown on lookup, the interviewer's details stored on
// leaving the landmark tab, and the end times written by Open Case and Quit.
#include "support/app_fixture.h"

#include "shell/state/case_state.h"
#include "shell/commands/lookup.h"
#include "platform/controls.h"

#include <QApplication>
#include <QTest>

using vt::AppTest;

namespace {

// Fixture for the interview tests. It adds one helper on top of the application fixture, so a test
// can check what was written to the respondent table rather than what the screen shows.
class Interview : public AppTest {
protected:
    // Builds the query by joining strings, so `field` can be any SQL expression and `id` must not
    // contain a quote. The default id is the case that most tests open.
    QString resp(const QString& field, const QString& id = "0013-002") const
    {
        return scalar("SELECT " + field + " FROM tblRespondent WHERE SampleID='" + id + "'");
    }
};

// Opening a case fills the header from the respondent table and takes the date and start time from
// the fixed clock. The interviewer id starts blank, and both tab strips become usable.
TEST_F(Interview, LookupShowsTheRespondentAndTodayForANewInterview)
{
    ASSERT_TRUE(openCase("0013-002"));
    EXPECT_EQ(f().text("txtSampleID"), "0013-002");
    EXPECT_EQ(f().text("txtName"), "Daniel Ferrante");
    EXPECT_EQ(f().text("txtAddress", 0), "220 Willow Creek Rd");
    EXPECT_EQ(f().text("txtAddress", 1), "Millbrook, NY 12545");
    // The fixed clock says 12 May 1998, 2:05:09 PM.
    EXPECT_EQ(f().text("txtIWDate"), "5/12/1998");
    // 14:05:09 becomes "02:05 PM": the hour is zero-padded in 12-hour form and the seconds are
    // dropped.
    EXPECT_EQ(f().text("txtIWSTime"), "02:05 PM");
    EXPECT_EQ(f().text("txtID"), "");
    EXPECT_TRUE(w().SSTab1().isEnabled());
    EXPECT_TRUE(w().SSTab2().isEnabled());
}

// Opening a case whose name and address are empty must clear the previous case's values. The
// second address line still shows the comma between its empty parts.
TEST_F(Interview, EmptyNameAndAddressFieldsShowNothingOfThePreviousCase)
{
    ASSERT_TRUE(openCase("0013-002"));
    ASSERT_TRUE(openCase("0013-005"));
    EXPECT_EQ(f().text("txtSampleID"), "0013-005");
    EXPECT_EQ(f().text("txtName"), "");
    EXPECT_EQ(f().text("txtAddress", 0), "");
    EXPECT_EQ(f().text("txtAddress", 1), ",");
}

// The landmark end time is taken the first time the landmark tab is left and is never overwritten
// afterwards.
TEST_F(Interview, LeavingTheLandmarkTabStoresTheDetailsAndTheLandmarkEndTimeOnce)
{
    ASSERT_TRUE(openCase("0013-002"));
    type("txtID", "17");
    type("txtIWName", "R. Okafor");
    // Leaving tab 0 is what writes the interviewer's details to the respondent row.
    selectTab(1);
    EXPECT_EQ(resp("IWID"), "17");
    EXPECT_EQ(resp("IWName"), "R. Okafor");
    EXPECT_EQ(resp("IWDate"), "5/12/1998");
    EXPECT_EQ(resp("STime"), "02:05 PM");
    EXPECT_EQ(resp("LanETime"), "02:05 PM");
    // Leaving the tab does not end the interview, so ETime stays empty.
    EXPECT_EQ(resp("ETime"), "");

    // The clock moves to 3:40 PM so that any second write of the landmark end time would show up
    // as a different value.
    services.clock().set(QDateTime(QDate(1998, 5, 12), QTime(15, 40, 0)));
    selectTab(0);
    EXPECT_EQ(f().text("txtLanETime"), "02:05 PM");
    selectTab(1);
    EXPECT_EQ(resp("LanETime"), "02:05 PM"); // kept, not replaced by the later time
}

// Each row gives a typed end time and the form it is stored in. Readable times become "hh:mm AP":
// "2:5pm" pads the minutes to 02:05 PM, "14:05" is read as 24-hour time, and seconds are dropped.
// Empty text, text that is not a time, and an out-of-range "25:00" are stored unchanged.
TEST_F(Interview, TypedTimesAndDatesAreStoredInTheirFormsAndOtherTextAsTyped)
{
    ASSERT_TRUE(openCase("0013-002"));
    const struct {
        QString typed, stored;
    } times[] = {{"2:05 PM", "02:05 PM"},
                 {"2:5pm", "02:05 PM"},
                 {"2 pm", "02:00 PM"},
                 {"14:05", "02:05 PM"},
                 {"12:30 AM", "12:30 AM"},
                 {"09:07:30 am", "09:07 AM"},
                 {"", ""},
                 {"after lunch", "after lunch"},
                 {"25:00", "25:00"}};
    // Each round goes back to tab 0 and leaves it again, so the store runs once for every row.
    for (const auto& t : times) {
        selectTab(0);
        type("txtIWETime", t.typed);
        type("txtIWDate", "3/7/1998");
        selectTab(1);
        // The typed text is streamed into the failure message, so a failing row names itself.
        EXPECT_EQ(resp("ETime"), t.stored) << t.typed.toStdString();
        EXPECT_EQ(resp("IWDate"), "3/7/1998");
        // The box shows the time as it was stored, at once.
        EXPECT_EQ(f().text("txtIWETime"), t.stored) << t.typed.toStdString();
    }
}

// Opening another case writes the clock's time, without seconds, into the ETime of the case being
// left: 09:07:30 becomes "09:07 AM". The newly opened case starts with no ETime.
TEST_F(Interview, OpenCaseRecordsTheEndTimeOfTheCaseLeft)
{
    ASSERT_TRUE(openCase("0013-002"));
    services.clock().set(QDateTime(QDate(1998, 5, 12), QTime(9, 7, 30)));
    ASSERT_TRUE(openCase("0013-003"));
    EXPECT_EQ(resp("ETime"), "09:07 AM");
    EXPECT_EQ(resp("ETime", "0013-003"), "");
}

// The lookup dialog is driven by a replacement runner. The runner types an unknown id and presses
// OK, records whether the dialog was accepted and what the box holds, then cancels.
TEST_F(Interview, UnknownIdentifierIsRefusedAndTheBoxEmptied)
{
    bool stillOpen = false;
    QString boxAfter = "unset";
    // The lambda captures by reference and runs inside `cmdOpen_Click`, so the locals are set
    // before the assertions read them.
    vs::setLookupRunner([&](vs::SampleFind& d) {
        d.show();
        d.txtSampleID->setValue("9999123");
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        stillOpen = d.result() != QDialog::Accepted;
        boxAfter = d.txtSampleID->value();
        QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
    });
    vs::cmdOpen_Click();
    ASSERT_EQ(boxes().shown.size(), 1u);
    // The message shows the typed "9999123" with a dash after the fourth character.
    EXPECT_EQ(boxes().shown[0].text, "Sample ID [9999-123] is not a valid Sample ID.  Please re-enter the Sample ID.");
    EXPECT_EQ(boxes().shown[0].title, "SampleID Lookup Failed");
    EXPECT_EQ(boxes().shown[0].icon, vp::MsgIcon::Exclamation);
    // The wait cursor is on while the message shows. The later check confirms that no override
    // cursor is left behind once the lookup is cancelled.
    EXPECT_TRUE(boxes().shown[0].waitCursor);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(boxAfter, "");
    EXPECT_EQ(f().text("txtSampleID"), "");
    // The refused lookup leaves the tabs disabled, as they are when no case is open.
    EXPECT_FALSE(w().SSTab1().isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// With the end-time box empty, Quit stores the clock's time with seconds and calls the end-program
// hook once, which `ended` counts.
TEST_F(Interview, QuitWritesTheEndTimeWithSecondsOnlyWhenTheBoxIsEmpty)
{
    ASSERT_TRUE(openCase("0013-002"));
    clickButton("cmdQuit1");
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(resp("ETime"), "02:05:09 PM");

    // With the box filled Quit takes no time of its own: the box's time is what is stored.
    type("txtIWETime", "03:00 PM");
    // The clock moves to 4 PM to show that Quit uses the box's time and not the clock's.
    services.clock().set(QDateTime(QDate(1998, 5, 12), QTime(16, 0, 0)));
    clickButton("cmdQuit1");
    EXPECT_EQ(resp("ETime"), "03:00 PM");
}

TEST_F(Interview, TheRealEndKeepsTheEndTimeQuitWrote)
{
    ASSERT_TRUE(openCase("0013-002"));
    // An empty end handler makes Quit take the full ending path. The end time must still be
    // written before the window closes.
    vs::setEndProgram({}); // the real end: windows closed, no unload step
    clickButton("cmdQuit1");
    EXPECT_EQ(resp("ETime"), "02:05:09 PM");
    EXPECT_FALSE(w().isVisible());
}

// Exit and closing the window both end the program without writing an end time. After the close,
// the case state no longer holds a database.
TEST_F(Interview, ExitAndClosingStoreNoEndTime)
{
    ASSERT_TRUE(openCase("0013-002"));
    w().cmdExit->trigger();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(resp("ETime"), "");
    w().close();
    EXPECT_EQ(resp("ETime"), "");
    EXPECT_FALSE(vs::cs().gDB);
}

TEST_F(Interview, QuitWithNoCaseOpenJustEnds)
{
    // Enabling the tab strip without opening a case checks that Quit still only ends, with no
    // message and no end time.
    w().SSTab1().setEnabled(true);
    clickButton("cmdQuit1");
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(boxes().shown.empty());
}

} // namespace
