// Health history through the real window: answer the screening questions, choose a condition,
// click a cell of a health row, answer the panel, press OK, read the row back and look at the
// rows and the cue rows.
#include "support/domain_fixture.h"

#include "shell/calendar/cell_colours.h"
#include "shell/questions/questions.h"
#include "shell/state/case_state.h"

#include <QTest>
#include <tuple>

using vt::DomainTest;
using namespace vs::CellColour;
using vs::seasonColour;

namespace {

constexpr vp::Colour kBlack = 0x000000;

class Health : public DomainTest {
protected:
    Health() : DomainTest(6, "tblHealth", "picHlth") {}

    vp::TabStrip& inner() { return w().SSTab2(); }
    vp::OptionButton* option(const char* name, int q) { return f().get<vp::OptionButton>(name, q); }
    // Answers the four questions as the interviewer does: a click on Yes or No.
    void answer(std::initializer_list<int> answers)
    {
        int q = 1;
        for (int a : answers) option(a == 1 ? "optYes" : "optNo", q++)->click();
    }
    // A click on an inner tab, as the user makes it: a tab that is closed refuses it.
    void chooseTab(int t)
    {
        QTabBar* bar = inner().bar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(t).center());
    }
    // The questions answered, then a condition chosen.
    void openCondition(std::initializer_list<int> answers, int condition)
    {
        answer(answers);
        chooseTab(condition);
        ASSERT_EQ(inner().tab(), condition);
    }
    // One event: a click on the cell, the panel answered, OK.
    void addEvent(const QString& row, int cell, const QString& count = {}, int betterOrWorse = -1)
    {
        clickCell(row, cell);
        if (!count.isEmpty()) type("Text1", count);
        if (betterOrWorse >= 0) option("optBetter", betterOrWorse)->click();
        clickButton("cmdOK", 6);
    }
    bool rowsOpen() { return f().get<vp::Picture>("picHlth", 0)->enabledFlag() && !f().get("picHlth", 1)->isHidden(); }

    void expectEvent(const QString& row, int k, vp::Colour colour, const QString& caption, const QString& key)
    {
        EXPECT_EQ(cell(row, k).back, colour) << row.toStdString() << " " << k;
        EXPECT_EQ(cell(row, k).fore, kBlack) << row.toStdString() << " " << k;
        EXPECT_EQ(cell(row, k).caption, caption) << row.toStdString() << " " << k;
        EXPECT_EQ(cell(row, k).tag, key) << row.toStdString() << " " << k;
    }
    void expectEmpty(const QString& row, int k)
    {
        EXPECT_EQ(cell(row, k).back, seasonColour(k)) << row.toStdString() << " " << k;
        EXPECT_EQ(cell(row, k).caption, "") << row.toStdString() << " " << k;
        EXPECT_EQ(cell(row, k).tag, "") << row.toStdString() << " " << k;
    }
    // The visible cells of a cue row, with their colour and caption.
    std::map<int, std::pair<vp::Colour, QString>> cues(const QString& row)
    {
        std::map<int, std::pair<vp::Colour, QString>> shown;
        for (int k = 1; k <= 72; ++k)
            if (cell(row, k).visible) shown[k] = {cell(row, k).back, cell(row, k).caption};
        return shown;
    }
    void insertEvent(const QString& diag, const QString& type, int start, int end, const QString& betterWorst = "NULL")
    {
        db.exec(QString("INSERT INTO tblHealth (SampleID, Diagnose, Type, SIndex, EIndex, \"Better-Worst\") "
                        "VALUES ('0013-002', '%1', '%2', %3, '%4', %5)")
                    .arg(diag, type)
                    .arg(start)
                    .arg(end)
                    .arg(betterWorst));
    }
};

TEST_F(Health, ScreeningAnswersOpenTheirTabsAndAreStoredOnceCompleteInOneRow)
{
    // No row yet: nothing answered, no condition tab usable, the rows hidden.
    for (int q = 1; q <= 4; ++q) {
        EXPECT_FALSE(option("optYes", q)->value()) << q;
        EXPECT_FALSE(option("optNo", q)->value()) << q;
        EXPECT_FALSE(inner().tabEnabledFlag(q)) << q;
    }
    chooseTab(1);
    EXPECT_EQ(inner().tab(), 0);

    // An answer opens or closes its tab at once.
    option("optYes", 2)->click();
    EXPECT_TRUE(inner().tabEnabledFlag(2));
    option("optNo", 2)->click();
    EXPECT_FALSE(inner().tabEnabledFlag(2));

    // Leaving the questions with two unanswered is refused and stores nothing.
    option("optYes", 1)->click();
    chooseTab(1);
    EXPECT_EQ(inner().tab(), 0);
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().shown[0].text,
              "You have not answered any health history questions.  Please do so before continuing.");
    EXPECT_EQ(boxes().shown[0].title, "Vestorin");
    EXPECT_EQ(boxes().shown[0].icon, vp::MsgIcon::None);
    EXPECT_TRUE(f().get("picHlth", 2)->isHidden());
    EXPECT_TRUE(f().get("Picture2", 12)->isHidden());
    EXPECT_EQ(scalar("SELECT count(*) FROM tblHealthQ"), "0");

    // All answered: leaving for a condition stores them in a new row and shows the condition.
    option("optYes", 3)->click();
    option("optNo", 4)->click();
    chooseTab(1);
    ASSERT_EQ(inner().tab(), 1);
    EXPECT_EQ(scalar("SELECT SampleID || ':' || HBP || HBS || CAN || CLD FROM tblHealthQ"), "0013-002:1010");
    EXPECT_FALSE(f().get("picHlth", 2)->isHidden());
    EXPECT_FALSE(f().get("Picture2", 12)->isHidden());
    EXPECT_EQ(f().text("Label1", 6), "High Blood Pressure History Data Entry Window");
    EXPECT_EQ(vs::cs().gHlthDiag, "HBP");
    chooseTab(2); // answered No: closed
    EXPECT_EQ(inner().tab(), 1);
    chooseTab(3);
    EXPECT_EQ(inner().tab(), 3);
    EXPECT_EQ(vs::cs().gHlthDiag, "CAN");
    EXPECT_EQ(f().text("Label1", 6), "Cancer History Data Entry Window");

    // Back on the questions the stored answers show; changed and left again, the one row changes.
    chooseTab(0);
    EXPECT_TRUE(f().get("Picture2", 12)->isHidden());
    EXPECT_EQ(vs::cs().gHlthDiag, "CAN");
    EXPECT_TRUE(option("optYes", 1)->value());
    EXPECT_TRUE(option("optNo", 2)->value());
    option("optYes", 4)->click();
    chooseTab(4);
    EXPECT_EQ(scalar("SELECT count(*) || ':' || HBP || HBS || CAN || CLD FROM tblHealthQ"), "1:1011");

    // Entering the tab again reloads them.
    selectTab(0);
    selectTab(6);
    EXPECT_EQ(inner().tab(), 0);
    for (int q = 1; q <= 4; ++q) EXPECT_EQ(inner().tabEnabledFlag(q), q != 2) << q;
    EXPECT_TRUE(option("optNo", 2)->value());
}

TEST_F(Health, AnswersAreKeptOnLeavingTheTabOnlyWhenAllAreGivenAndUnderTheOpenCase)
{
    answer({0, 0, 0});
    selectTab(0);
    selectTab(6);
    EXPECT_EQ(scalar("SELECT count(*) FROM tblHealthQ"), "0");
    EXPECT_FALSE(option("optNo", 1)->value());

    // All four No: no condition tab can be chosen, yet leaving the tab keeps them.
    answer({0, 0, 0, 0});
    ASSERT_TRUE(openCase("0013-003"));
    EXPECT_EQ(scalar("SELECT SampleID || ':' || HBP || HBS || CAN || CLD FROM tblHealthQ"), "0013-002:0000");
    // The new case's tab shows nothing of the previous one.
    EXPECT_EQ(inner().tab(), 0);
    EXPECT_FALSE(option("optNo", 1)->value());

    ASSERT_TRUE(openCase("0013-002"));
    for (int q = 1; q <= 4; ++q) EXPECT_TRUE(option("optNo", q)->value()) << q;
}

TEST_F(Health, AStoredValueOtherThanOneOrZeroShowsUnansweredUntilStoredAgain)
{
    db.exec("INSERT INTO tblHealthQ (SampleID, HBP, HBS, CAN, CLD) VALUES ('0013-002', 1, 7, NULL, 0)");
    selectTab(0);
    selectTab(6);
    EXPECT_TRUE(option("optYes", 1)->value());
    EXPECT_TRUE(inner().tabEnabledFlag(1));
    for (int q : {2, 3}) {
        EXPECT_FALSE(option("optYes", q)->value()) << q;
        EXPECT_FALSE(option("optNo", q)->value()) << q;
        EXPECT_FALSE(inner().tabEnabledFlag(q)) << q;
    }
    EXPECT_TRUE(option("optNo", 4)->value());
    chooseTab(1);
    EXPECT_EQ(inner().tab(), 0);
    EXPECT_EQ(scalar("SELECT HBS FROM tblHealthQ"), "7");
    option("optYes", 2)->click();
    option("optNo", 3)->click();
    chooseTab(2);
    EXPECT_EQ(scalar("SELECT count(*) || ':' || HBP || HBS || CAN || CLD FROM tblHealthQ"), "1:1100");
}

TEST_F(Health, AMedicationEventIsMarkedSavedDrawnAndCued)
{
    openCondition({1, 0, 0, 0}, 1);
    clickCell("lblHlth2", 44);
    // The new cell, the panel and the pending row.
    EXPECT_EQ(cell("lblHlth2", 44).back, SelectYellow);
    EXPECT_EQ(cell("lblHlth2", 44).caption, "M");
    EXPECT_EQ(f().text("txtYear", 6), "1997");
    EXPECT_EQ(f().text("cboMonth", 6), "MAR");
    EXPECT_EQ(f().text("cbo3rd", 6), "Middle");
    EXPECT_EQ(f().text("txtYear1", 6), "1997");
    EXPECT_EQ(f().text("cboMonth1", 6), "MAR");
    EXPECT_EQ(f().text("cbo3rd1", 6), "Middle");
    EXPECT_FALSE(f().get("picEnd", 6)->isEnabled());
    EXPECT_TRUE(f().get("picHlth", 3)->isHidden());
    EXPECT_FALSE(f().get("picHlth", 4)->isHidden());
    EXPECT_EQ(f().text("Label2"),
              "Did you have more than one medication during this third of the month? If so how many?");
    EXPECT_FALSE(rowsOpen());
    EXPECT_EQ(boxes().shown.size(), 0u); // no question at either end
    type("Text1", "3");
    clickButton("cmdOK", 6);

    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(field("SampleID || '|' || Diagnose || '|' || Type || '|' || SYear || SMonth || SBy3rd || '|' || SDay "
                    "|| '|' || EYear || EMonth || Eby3rd || '|' || EDay || '|' || NumOfOcc",
                    "1"),
              "0013-002|HBP|M|1997MARMiddle||1997MARMiddle||3");
    EXPECT_EQ(field("SIndex || '-' || EIndex || '|' || cSDate || '|' || cEDate", "1"), "44-44|1997-03-11|1997-03-11");
    EXPECT_EQ(field("\"Better-Worst\" IS NULL", "1"), "1");

    expectEvent("lblHlth2", 44, HBPCyan, "M", "44");
    expectEmpty("lblHlth2", 43);
    expectEmpty("lblHlth", 44);
    EXPECT_TRUE(rowsOpen());
    EXPECT_EQ(f().text("Text1"), "");
    // The cue cell: on the third cue row, in the condition's colour, with the letter.
    EXPECT_EQ(cues("lblHlthPre3"), (std::map<int, std::pair<vp::Colour, QString>>{{44, {HBPCyan, "M"}}}));
    EXPECT_TRUE(cues("lblHlthPre1").empty());
    EXPECT_TRUE(cues("lblHlthPre4").empty());
}

TEST_F(Health, SymptomsStoreTheirBetterOrWorseAnswerAndCellOneAsksAboutBefore1996)
{
    openCondition({0, 1, 0, 0}, 2);
    addEvent("lblHlth", 10, {}, 1); // better
    addEvent("lblHlth", 20, {}, 0); // worse
    addEvent("lblHlth", 30); // never answered
    EXPECT_EQ(
        field("group_concat(SIndex || ':' || coalesce(\"Better-Worst\", 'null') || ':' || NumOfOcc, ' ')", "Type='S'"),
        "10:2: 20:1: 30:null:");
    expectEvent("lblHlth", 10, HBSMagenta, "2", "10");
    expectEvent("lblHlth", 20, HBSMagenta, "1", "20");
    expectEvent("lblHlth", 30, HBSMagenta, "S", "30");
    EXPECT_EQ(cues("lblHlthPre1"),
              (std::map<int, std::pair<vp::Colour, QString>>{
                  {10, {HBSMagenta, "2"}}, {20, {HBSMagenta, "1"}}, {30, {HBSMagenta, "S"}}}));

    // Opened and saved again, an event never answered stays Null.
    clickCell("lblHlth", 30);
    EXPECT_FALSE(option("optBetter", 0)->value());
    EXPECT_FALSE(option("optBetter", 1)->value());
    clickButton("cmdOK", 6);
    EXPECT_EQ(field("\"Better-Worst\" IS NULL", "SIndex=30"), "1");

    // Clicking a symptom cell shows the better-or-worse box, not the count box.
    boxes().answers = {vp::MsgAnswer::Yes};
    clickCell("lblHlth", 1);
    EXPECT_FALSE(f().get("picHlth", 3)->isHidden());
    EXPECT_TRUE(f().get("picHlth", 4)->isHidden());
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().shown[0].text, "Is this a pre-1996 event?");
    EXPECT_EQ(f().text("txtYear", 6), "P");
    EXPECT_EQ(f().text("txtYear1", 6), "P");
    clickButton("cmdOK", 6);
    EXPECT_EQ(field("SYear || EYear || '|' || SIndex || '-' || EIndex || '|' || cSDate || '|' || cEDate", "SIndex=1"),
              "PP|1-1|1996-01-01|1996-01-01");
    expectEvent("lblHlth", 1, HBSMagenta, "S", "1");
    expectEmpty("lblHlth", 2);

    boxes().answers = {vp::MsgAnswer::No};
    clickCell("lblHlth2", 1);
    EXPECT_EQ(f().text("txtYear", 6) + f().text("cboMonth", 6) + f().text("cbo3rd", 6), "1996JANFirst");
    EXPECT_EQ(f().text("txtYear1", 6) + f().text("cboMonth1", 6) + f().text("cbo3rd1", 6), "1996JANFirst");
    clickButton("cmdCancel", 6);

    // Cell 72 asks nothing: an event is one cell, it has no end question.
    const size_t asked = boxes().shown.size();
    clickCell("lblHlth3", 72);
    EXPECT_EQ(boxes().shown.size(), asked);
    EXPECT_EQ(f().text("txtYear1", 6) + f().text("cboMonth1", 6) + f().text("cbo3rd1", 6), "1997DECLast");
}

TEST_F(Health, ADayTypedIntoTheStartMovesTheEndWithIt)
{
    openCondition({1, 0, 0, 0}, 1);
    clickCell("lblHlth4", 45); // last third of March 1997
    type("txtDay", "5", 6);
    EXPECT_EQ(f().text("txtDay1", 6), "5");
    clickButton("cmdOK", 6);
    EXPECT_TRUE(boxes().shown.empty());
    EXPECT_EQ(field("SDay || EDay || '|' || SIndex || '-' || EIndex || '|' || cSDate || '|' || cEDate", "1"),
              "55|43-43|1997-03-05|1997-03-05");
    expectEvent("lblHlth4", 43, HBPCyan, "V", "43");
    expectEmpty("lblHlth4", 45);
}

TEST_F(Health, ADrawnEventOpensForEditingAndDeleting)
{
    openCondition({1, 0, 0, 0}, 1);
    addEvent("lblHlth", 12, {}, 0);
    addEvent("lblHlth2", 12, "2");
    addEvent("lblHlth3", 40, "1");

    // The symptom opens: its answer shows, only its own cells turn yellow.
    clickCell("lblHlth", 12);
    EXPECT_TRUE(option("optBetter", 0)->value());
    EXPECT_EQ(f().text("cboMonth", 6), "APR");
    EXPECT_EQ(cell("lblHlth", 12).back, SelectYellow);
    EXPECT_EQ(cell("lblHlth2", 12).back, HBPCyan);
    EXPECT_FALSE(rowsOpen());
    EXPECT_TRUE(f().get("picHlth", 1)->isHidden());
    option("optBetter", 1)->click();
    clickButton("cmdOK", 6);
    EXPECT_EQ(field("\"Better-Worst\"", "Type='S'"), "2");
    EXPECT_EQ(rows(), 3);
    expectEvent("lblHlth", 12, HBPCyan, "2", "12");

    // The medication opens with its count; the panel holds nothing of the symptom.
    clickCell("lblHlth2", 12);
    EXPECT_EQ(f().text("Text1"), "2");
    EXPECT_FALSE(option("optBetter", 0)->value());
    EXPECT_FALSE(option("optBetter", 1)->value());
    type("Text1", "4");
    clickButton("cmdCancel", 6); // always redraws
    EXPECT_EQ(field("NumOfOcc", "Type='M'"), "2");
    expectEvent("lblHlth2", 12, HBPCyan, "M", "12");
    EXPECT_TRUE(rowsOpen());

    clickCell("lblHlth3", 40);
    clickButton("cmdDelete", 6);
    EXPECT_EQ(rows(), 2);
    expectEmpty("lblHlth3", 40);
    EXPECT_TRUE(cues("lblHlthPre4").empty());
    EXPECT_EQ(cues("lblHlthPre3").size(), 1u); // the medication at 12
    EXPECT_TRUE(rowsOpen());

    // Delete of a new event only drops it.
    clickCell("lblHlth5", 50);
    clickButton("cmdDelete", 6);
    EXPECT_EQ(rows(), 2);
    expectEmpty("lblHlth5", 50);
    EXPECT_EQ(cell("lblHlth5", 50).caption, "");
}

TEST_F(Health, ACellWithNoStoredEventLeavesTheRowsUsable)
{
    openCondition({1, 0, 0, 0}, 1);
    addEvent("lblHlth2", 30, "1");
    db.exec("DELETE FROM tblHealth");
    clickCell("lblHlth2", 30);
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().shown[0].text, "No record found for this case.");
    EXPECT_TRUE(rowsOpen());
}

// A key that finds no event paints nothing, not even the cells of another event with that key,
// and the rows go on taking clicks.
TEST_F(Health, AnEventNotFoundLeavesEveryCellAsItWas)
{
    openCondition({1, 0, 0, 0}, 1);
    addEvent("lblHlth", 44, {}, 1); // the middle third of March 1997: key 44
    addEvent("lblHlth2", 44, "2");
    db.exec("DELETE FROM tblHealth WHERE Type = 'M'");

    const QStringList rows = {"lblHlth", "lblHlth2", "lblHlth3", "lblHlth4", "lblHlth5"};
    auto looks = [&] {
        std::vector<std::tuple<vp::Colour, vp::Colour, QString>> all;
        for (const QString& row : rows)
            for (int k = 1; k <= 72; ++k) all.emplace_back(cell(row, k).back, cell(row, k).fore, cell(row, k).caption);
        return all;
    };
    const auto before = looks();
    clickCell("lblHlth2", 44);
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().shown[0].text, "No record found for this case.");
    EXPECT_TRUE(before == looks());
    EXPECT_TRUE(rowsOpen());

    // The symptom with the same key still opens, and a free cell still begins an event.
    clickCell("lblHlth", 44);
    EXPECT_FALSE(rowsOpen());
    EXPECT_TRUE(option("optBetter", 1)->value());
    EXPECT_EQ(cell("lblHlth", 44).back, SelectYellow);
    EXPECT_EQ(cell("lblHlth2", 44).back, HBPCyan);
    clickButton("cmdCancel", 6);
    addEvent("lblHlth3", 50, "1");
    EXPECT_EQ(field("count(*)", "Type = 'H' AND SIndex = 50"), "1");
    EXPECT_EQ(boxes().shown.size(), 1u);
}

// A stored answer neither button stands for is kept when the event is saved without a choice.
TEST_F(Health, ABetterOrWorseValueNoOptionStandsForIsKeptWhenSavedUnchosen)
{
    db.exec("INSERT INTO tblHealth (SampleID, Diagnose, Type, SYear, SMonth, SBy3rd, EYear, EMonth, Eby3rd, SIndex, "
            "EIndex, \"Better-Worst\") VALUES ('0013-002', 'HBP', 'S', '1996', 'JUL', 'Middle', '1996', 'JUL', "
            "'Middle', 20, '20', '3')");
    openCondition({1, 0, 0, 0}, 1);
    expectEvent("lblHlth", 20, HBPCyan, "3", "20");

    clickCell("lblHlth", 20);
    EXPECT_FALSE(option("optBetter", 0)->value());
    EXPECT_FALSE(option("optBetter", 1)->value());
    clickButton("cmdOK", 6);
    EXPECT_EQ(field("\"Better-Worst\" || '|' || SIndex || '|' || cSDate", "Type = 'S'"), "3|20|1996-07-11");
    expectEvent("lblHlth", 20, HBPCyan, "3", "20");

    // A choice still replaces it.
    clickCell("lblHlth", 20);
    option("optBetter", 1)->click();
    clickButton("cmdOK", 6);
    EXPECT_EQ(field("\"Better-Worst\"", "Type = 'S'"), "2");
    EXPECT_TRUE(boxes().shown.empty());
}

TEST_F(Health, SwitchingConditionsDrawsEachOnesEventsAndTheCueRowsShowAll)
{
    insertEvent("HBP", "S", 5, 5, "'1'");
    insertEvent("HBP", "S", 5, 5);
    insertEvent("HBP", "S", 5, 5, "'2'");
    insertEvent("HBS", "M", 5, 5);
    insertEvent("CAN", "O", 8, 10);
    insertEvent("CLD", "H", 5, 5);
    insertEvent("CLD", "V", 60, 60);
    openCondition({1, 1, 1, 1}, 3);
    // Cancer: its event on the surgery row only, over its cells.
    for (int k = 8; k <= 10; ++k) expectEvent("lblHlth5", k, CANLightBlue, "O", "10");
    expectEmpty("lblHlth", 5);
    expectEmpty("lblHlth2", 5);
    expectEmpty("lblHlth3", 5);
    // Cue rows: every condition, in its colour, at the start cell.
    EXPECT_EQ(cues("lblHlthPre1"), (std::map<int, std::pair<vp::Colour, QString>>{{5, {HBPCyan, "1"}}}));
    EXPECT_EQ(cues("lblHlthPre2"), (std::map<int, std::pair<vp::Colour, QString>>{{5, {HBPCyan, "2"}}}));
    EXPECT_EQ(cues("lblHlthPre3"),
              (std::map<int, std::pair<vp::Colour, QString>>{
                  {5, {HBSMagenta, "M"}}, {8, {CANLightBlue, "O"}}, {60, {CLDLightGreen, "V"}}}));
    EXPECT_EQ(cues("lblHlthPre4"), (std::map<int, std::pair<vp::Colour, QString>>{{5, {CLDLightGreen, "H"}}}));

    chooseTab(4);
    expectEvent("lblHlth3", 5, CLDLightGreen, "H", "5");
    expectEvent("lblHlth4", 60, CLDLightGreen, "V", "60");
    expectEmpty("lblHlth5", 9);
    chooseTab(1);
    expectEvent("lblHlth", 5, HBPCyan, "2", "5");
    expectEmpty("lblHlth3", 5);
    expectEmpty("lblHlth4", 60);

    // A cell of another condition is free here: a click marks a new event of this one.
    clickCell("lblHlth4", 60);
    EXPECT_EQ(cell("lblHlth4", 60).back, SelectYellow);
    clickButton("cmdOK", 6);
    EXPECT_EQ(field("count(*)", "Type='V' AND EIndex='60'"), "2");
    EXPECT_EQ(cues("lblHlthPre4").count(60), 1u);

    // A condition without events shows empty rows; the cue rows stay those of the case.
    db.exec("DELETE FROM tblHealth WHERE Diagnose='HBS'");
    chooseTab(2);
    for (const char* row : {"lblHlth", "lblHlth2", "lblHlth3", "lblHlth4", "lblHlth5"}) expectEmpty(row, 5);
    EXPECT_EQ(cues("lblHlthPre3")[5], std::make_pair(CLDLightGreen, QString("H")));
    EXPECT_EQ(cues("lblHlthPre4").count(5), 0u);
}

TEST_F(Health, EventsOfATypeOrConditionNoRowShowsAreToldOnceAndNotDrawn)
{
    insertEvent("HBP", "S", 5, 5);
    insertEvent("HBP", "Q", 8, 8);
    insertEvent("HBP", "o", 10, 11);
    insertEvent("XYZ", "S", 12, 12);
    db.exec(
        "INSERT INTO tblHealth (SampleID, Diagnose, Type, SIndex, EIndex) VALUES ('0013-002', NULL, 'M', 14, '14')");
    insertEvent("CAN", "", 20, 20);
    openCondition({1, 1, 1, 1}, 1);

    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().shown[0].title, "Error-dispHlthTimeLine!");
    EXPECT_EQ(boxes().shown[0].text,
              "tblHealth: 3 rows cannot be drawn (an event type other than S, M, H, V or O): type Q, start 8, end 8; "
              "type o, start 10, end 11; type empty, start 20, end 20.\n"
              "tblHealth: 2 rows cannot be drawn (a condition other than HBP, HBS, CAN or CLD): condition XYZ, start "
              "12, end 12; condition empty, start 14, end 14.");
    // Not drawn on the surgery row, nor on the cue rows; the known event is.
    expectEvent("lblHlth", 5, HBPCyan, "S", "5");
    for (int k : {8, 10, 11, 12, 14}) {
        for (const char* row : {"lblHlth", "lblHlth2", "lblHlth3", "lblHlth4", "lblHlth5"}) expectEmpty(row, k);
        for (const char* cue : {"lblHlthPre1", "lblHlthPre2", "lblHlthPre3", "lblHlthPre4"})
            EXPECT_FALSE(cell(cue, k).visible) << cue << " " << k;
    }
    // The surgery cell is free: a click begins an event there, with no "No record found".
    clickCell("lblHlth5", 8);
    EXPECT_FALSE(rowsOpen());
    EXPECT_EQ(cell("lblHlth5", 8).back, SelectYellow);
    clickButton("cmdCancel", 6);
    EXPECT_EQ(boxes().shown.size(), 1u);

    // Told once for the case: the other conditions' draws say nothing more.
    chooseTab(3);
    expectEmpty("lblHlth5", 20);
    chooseTab(1);
    EXPECT_EQ(boxes().shown.size(), 1u);
}

TEST_F(Health, APendingEventIsSettledWhenTheConditionOrTheTabIsLeft)
{
    openCondition({1, 1, 0, 0}, 1);
    clickCell("lblHlth2", 20);
    type("Text1", "2");
    chooseTab(2); // the tab strip takes clicks while an event is open
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(field("Diagnose || Type || EIndex || NumOfOcc", "1"), "HBPM202");
    EXPECT_TRUE(rowsOpen());
    expectEmpty("lblHlth2", 20);

    // The start year emptied: the event is dropped, not kept pending.
    clickCell("lblHlth3", 30);
    type("txtYear", "", 6);
    selectTab(5);
    selectTab(6);
    EXPECT_EQ(rows(), 1);
    EXPECT_TRUE(rowsOpen());
    EXPECT_FALSE(vs::cs().gRsHlth && vs::cs().gRsHlth->editMode() != vp::EditNone);

    chooseTab(2);
    clickCell("lblHlth5", 40);
    selectTab(0);
    EXPECT_EQ(field("Diagnose || Type || SIndex", "Type='O'"), "HBSO40");
    selectTab(6);
    EXPECT_EQ(inner().tab(), 0);
    EXPECT_TRUE(f().get("Picture2", 12)->isHidden());
    EXPECT_TRUE(rowsOpen());
}

TEST_F(Health, AnEventWhoseSaveFailsOnLeavingStaysOpenOnItsCondition)
{
    db.exec("CREATE TRIGGER refuse BEFORE INSERT ON tblHealth WHEN NEW.NumOfOcc = '9' "
            "BEGIN SELECT RAISE(ABORT, 'refused by the store'); END");
    openCondition({1, 1, 0, 0}, 1);
    clickCell("lblHlth2", 20);
    type("Text1", "9");
    chooseTab(2);
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().shown[0].title, "Error-savHlth!");
    EXPECT_EQ(inner().tab(), 1);
    EXPECT_EQ(vs::cs().gHlthDiag, "HBP");

    selectTab(0);
    selectTab(6);
    EXPECT_EQ(inner().tab(), 1);
    EXPECT_EQ(f().text("Text1"), "9");
    EXPECT_EQ(vs::cs().gRsHlth->editMode(), vp::EditAdd);
    EXPECT_FALSE(rowsOpen());
    type("Text1", "2");
    clickButton("cmdOK", 6);
    EXPECT_EQ(field("Diagnose || Type || EIndex || NumOfOcc", "1"), "HBPM202");
    EXPECT_TRUE(rowsOpen());
}

TEST_F(Health, AnotherCaseOpenedOnTheHealthTabStartsItAfresh)
{
    openCondition({1, 0, 0, 0}, 1);
    addEvent("lblHlth2", 44, "1");
    ASSERT_FALSE(cues("lblHlthPre3").empty());
    ASSERT_TRUE(openCase("0013-003"));
    EXPECT_EQ(inner().tab(), 0);
    EXPECT_FALSE(inner().tabEnabledFlag(1));
    EXPECT_FALSE(option("optYes", 1)->value());
    EXPECT_TRUE(f().get("Picture2", 12)->isHidden());
    expectEmpty("lblHlth2", 44);
    EXPECT_TRUE(cues("lblHlthPre3").empty());

    // The new case's answers go into its own row.
    answer({0, 0, 0, 1});
    chooseTab(4);
    EXPECT_EQ(scalar("SELECT group_concat(SampleID || ':' || HBP || HBS || CAN || CLD, ' ') FROM tblHealthQ"),
              "0013-002:1000 0013-003:0001");
    expectEmpty("lblHlth2", 44);
}

TEST_F(Health, ChoosingAConditionSetsTheQuestionWindowAndAnyChangeClosesIt)
{
    openCondition({1, 0, 1, 0}, 3);
    clickButton("cmdQuestion", 6);
    ASSERT_TRUE(vs::frmHlthQ() && vs::frmHlthQ()->isVisible());
    EXPECT_EQ(vs::frmHlthQ()->form().byName().text("Label1", 0),
              "When did a doctor first tell you that you had Cancer?");
    chooseTab(1);
    EXPECT_FALSE(vs::frmHlthQ() && vs::frmHlthQ()->isVisible());
    clickButton("cmdQuestion", 6);
    EXPECT_EQ(vs::frmHlthQ()->form().byName().text("Label1", 0),
              "When did a doctor first tell you that you had high blood pressure?");
}

} // namespace
