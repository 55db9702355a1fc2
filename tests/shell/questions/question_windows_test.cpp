// The Questions buttons: one question window at a time, each showing its tab's script.
#include "wired_window.h"

#include <QPointer>

namespace {

using vs::QuestionWindow;

// Opening describes what pressing cmdQuestion(tab) should show: the one visible picture, the
// window caption and the window's outer height in twips.
struct Opening {
    int tab;
    const char* picture;
    const char* caption;
    int outerHeight; // twips
};

// These cases cover tabs 0 to 5. Tab 6 opens a separate window, frmHlthQ, and is tested on its
// own.
const Opening kOpenings[] = {
    {0, "picLan", "Landmark Questions", 2880},
    {1, "picRes", "Residence Questions", 1635},
    {2, "picHH", "Household Composition Questions", 1545},
    {3, "picEmp", "Employment Questions", 3330},
    {4, "picUnemp", "No Employer Questions", 1290},
    {5, "picTA", "Time Away Questions", 3945},
};

// kPictures lists every question picture on the form; each opening must show exactly one of them.
const char* const kPictures[] = {"picLan", "picRes", "picHH", "picEmp", "picUnemp", "picTA"};

// shown treats null as not shown, because a QPointer reads null once its window has been deleted.
bool shown(const QWidget* w) { return w && w->isVisible(); }

class QuestionWindows : public vt::WiredWindow {};

TEST_F(QuestionWindows, EachTabOpensItsOwnScriptAndASecondPressClosesIt)
{
    // Each pass both opens and closes its window, so the next iteration starts with no question
    // window. Otherwise the next press would only close a window.
    for (const Opening& o : kOpenings) {
        SCOPED_TRACE(o.caption);
        press("cmdQuestion", o.tab);
        // A QPointer lets a window destroyed on close read as not shown instead of leaving a
        // dangling pointer.
        QPointer<QuestionWindow> w = vs::frmQuestion();
        ASSERT_TRUE(shown(w));
        EXPECT_FALSE(shown(vs::frmHlthQ()));
        EXPECT_EQ(w->windowTitle(), o.caption);
        EXPECT_EQ(w->outerHeight(), o.outerHeight);
        // The frame height is compared within 1 pixel of the converted twips, to allow for
        // rounding.
        EXPECT_NEAR(w->frameGeometry().height(), vp::twipsToPx(o.outerHeight), 1);
        for (const char* name : kPictures) {
            auto* pic = w->form().byName().get<vp::Picture>(name);
            // isVisibleTo(w) checks visibility relative to the window, so a hidden picture reports
            // false even while the window itself is shown.
            EXPECT_EQ(pic->isVisibleTo(w), QString(name) == o.picture) << name;
        }
        auto* pic = w->form().byName().get<vp::Picture>(o.picture);
        // The shown picture sits at (0, 120) twips inside the question window and is drawn without
        // a frame.
        EXPECT_EQ(vp::twipsRect(pic).topLeft(), QPoint(0, 120));
        EXPECT_EQ(pic->frameShape(), QFrame::NoFrame);

        // A second press of the same button closes the window. Both the old pointer and a fresh
        // lookup through frmQuestion() must then report nothing shown.
        press("cmdQuestion", o.tab);
        EXPECT_FALSE(shown(w));
        EXPECT_FALSE(shown(vs::frmQuestion()));
    }
}

TEST_F(QuestionWindows, AnyQuestionsButtonClosesTheOpenWindowAndOnlyTheNextPressOpens)
{
    press("cmdQuestion", 3);
    QPointer<QuestionWindow> jobs = vs::frmQuestion();
    ASSERT_TRUE(shown(jobs));

    // A press while a window is open only closes it, whichever tab the button belongs to.
    press("cmdQuestion", 0); // closes the jobs window, opens nothing
    EXPECT_FALSE(shown(jobs));
    EXPECT_FALSE(shown(vs::frmQuestion()));
    EXPECT_FALSE(shown(vs::frmHlthQ()));

    press("cmdQuestion", 0);
    QuestionWindow* landmark = vs::frmQuestion();
    ASSERT_TRUE(shown(landmark));
    EXPECT_EQ(landmark->windowTitle(), "Landmark Questions");
    EXPECT_EQ(landmark->outerHeight(), 2880);
    // picEmp is hidden in this window, so the landmark window only shows its own picture.
    EXPECT_FALSE(landmark->form().byName().get("picEmp")->isVisibleTo(landmark)); // a fresh window, not the jobs one

    press("cmdQuestion", 6); // the health button also just closes it
    EXPECT_FALSE(shown(vs::frmQuestion()));
    EXPECT_FALSE(shown(vs::frmHlthQ()));
}

TEST_F(QuestionWindows, TheScriptsReadAsWritten)
{
    press("cmdQuestion", 0);
    // The first script is checked by its full text, including its trailing blank.
    vp::ByName lan = vs::frmQuestion()->form();
    EXPECT_EQ(lan.text("lblLanQ"),
              "Today, it is (May/June) of 1998.  We are especially interested in events that had occurred during the "
              "previous two calendar years of 1996 and 1997.  That is, events that had happened from around 2 ¼ years "
              "ago up to those that had happened around 5-6 months ago.  We are especially interested in where and "
              "with whom you have lived, your employment and unemployment history, and your income during this "
              "time.  First, though, are there any events in the past few years, from the end of 1995 to the "
              "present, that stand out in your mind that you are able to date either exactly or approximately? "
              "These might be family, financial, job, social or health related events. ");
    // lblLanQ2 sits inside picLan, so it is shown and hidden together with that picture.
    EXPECT_EQ(lan.get("lblLanQ2")->parentWidget()->objectName(), "picLan");
    EXPECT_TRUE(lan.get("lblLanQ2")->isVisibleTo(vs::frmQuestion()));
    press("cmdQuestion", 0);

    press("cmdQuestion", 3);
    vp::ByName emp = vs::frmQuestion()->form();
    // Label1 indices run across the pictures of one form. Index 6 is a bold heading, index 0 is
    // plain text, and index 11 belongs to picTA like index 9.
    EXPECT_EQ(emp.text("Label1", 6), "JOB TERM Questions: ");
    EXPECT_TRUE(emp.get("Label1", 6)->font().bold());
    EXPECT_FALSE(emp.get("Label1", 0)->font().bold());
    EXPECT_EQ(emp.text("Label1", 3), "(4)  PAY TYPE/RATE: Were you paid by wage, salary, or what? What was your pay ");
    // This is the geometry of Label1(5) in twips: x 0, y 2400, width 8415, height 255.
    EXPECT_EQ(vp::twipsRect(emp.get("Label1", 5)), QRect(0, 2400, 8415, 255));
    // The time-away questions sit in their own, hidden picture.
    EXPECT_EQ(emp.get("Label1", 9)->parentWidget()->objectName(), "picTA");
    EXPECT_FALSE(emp.get("Label1", 9)->isVisibleTo(vs::frmQuestion()));
    EXPECT_EQ(emp.text("Label1", 11),
              "(3)  LAID OFF: Did you miss any work because you were temporarily laid off in "
              "1996? in 1997? How much work did you miss? When was that?");
}

TEST_F(QuestionWindows, HealthWindowShowsTheChosenConditionsQuestion)
{
    // The health button opens frmHlthQ rather than frmQuestion.
    press("cmdQuestion", 6);
    QPointer<QuestionWindow> w = vs::frmHlthQ();
    ASSERT_TRUE(shown(w));
    EXPECT_FALSE(shown(vs::frmQuestion()));
    EXPECT_EQ(w->windowTitle(), "Health History Questions");
    // SetUp calls forgetHealthQuestion, so Label1(0) still shows the text "Text1".
    EXPECT_EQ(w->form().byName().text("Label1", 0), "Text1"); // no condition chosen yet this run
    EXPECT_EQ(w->form().byName().text("Label2", 1), "2. ");
    EXPECT_EQ(w->form().byName().text("Label1", 2),
              "Were there any periods of time in which your symptom were worst than "
              "usual? If so, when did these periods occur? ");
    // A window whose minimum and maximum sizes are equal cannot be resized; its size is 10020 by
    // 1830 twips, converted to pixels.
    EXPECT_EQ(w->minimumSize(), w->maximumSize()); // a fixed dialog
    EXPECT_EQ(w->size(), QSize(vp::twipsToPx(10020), vp::twipsToPx(1830)));

    const QString pressure = "When did a doctor first tell you that you have high blood pressure?";
    // While the window is open, setHealthQuestion updates it at once. When the window is closed,
    // the text is kept and shown at the next opening, as the cancer case below checks.
    vs::setHealthQuestion(pressure); // the window is open: it changes at once
    EXPECT_EQ(w->form().byName().text("Label1", 0), pressure);

    press("cmdQuestion", 6);
    EXPECT_FALSE(shown(w));

    // Reopened without another condition chosen, the window still asks about that condition.
    press("cmdQuestion", 6);
    ASSERT_TRUE(shown(vs::frmHlthQ()));
    EXPECT_EQ(vs::frmHlthQ()->form().byName().text("Label1", 0), pressure);
    press("cmdQuestion", 6);

    const QString cancer = "When did a doctor first tell you that you have cancer?";
    vs::setHealthQuestion(cancer); // chosen while the window is closed
    press("cmdQuestion", 6);
    EXPECT_EQ(vs::frmHlthQ()->form().byName().text("Label1", 0), cancer);

    vs::closeHealthQuestions(); // the condition shown changes
    EXPECT_FALSE(shown(vs::frmHlthQ()));
}

TEST_F(QuestionWindows, WindowClosedByItsCloseBoxOrByTheMainWindowGoingAway)
{
    press("cmdQuestion", 1);
    QPointer<QuestionWindow> w = vs::frmQuestion();
    ASSERT_TRUE(shown(w));
    // close() stands for the close box. The deletion it queues runs only when posted
    // DeferredDelete events are flushed, so the flush must come before the QPointer is checked.
    w->close(); // the close box
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull()); // destroyed, not hidden

    // With the window destroyed, the same button opens a new window instead of closing one.
    press("cmdQuestion", 1); // nothing is open, so this opens
    ASSERT_TRUE(shown(vs::frmQuestion()));

    // closeExtraWindows closes the question window too; TearDown also calls it.
    vs::closeExtraWindows();
    EXPECT_FALSE(shown(vs::frmQuestion()));

    press("cmdQuestion", 6);
    ASSERT_TRUE(shown(vs::frmHlthQ()));
    vs::closeExtraWindows();
    EXPECT_FALSE(shown(vs::frmHlthQ()));
    // Deferred deletes are flushed so that destroyed windows drop out of topLevelWidgets before
    // the scan. At least one top-level widget remains, since the fixture still owns the main
    // window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(QApplication::topLevelWidgets().size() >= 1);
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_NE(top->objectName(), "frmQuestion") << "a question window outlived the main window's unload";
}

} // namespace
