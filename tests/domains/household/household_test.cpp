// Household members through the real window: mark a member's row, complete the panel, press OK,
// read the row back and look at the member rows, their headers and the cue rows of tabs 3 to 5.
#include "support/domain_fixture.h"

#include "shell/state/case_state.h"
#include "shell/records/domain.h"
#include "shell/calendar/cell_colours.h"
#include "platform/controls.h"

#include <algorithm>
#include <map>

using vt::DomainTest;
using namespace vs::CellColour;
using vs::seasonColour;

namespace {

// Fields in the order fill() types them into the panel: first and last name, age, current age,
// start and end marker letters, and a note.
struct Member {
    QString first, last, age, curAge, sMarker, eMarker, note;
};

// Built on tab 2 with table tblHHComposition and panel picHH, so controls such as cmdOK, txtYear
// and cboMonth are reached at index 2 throughout.
class Household : public DomainTest {
protected:
    Household() : DomainTest(2, "tblHHComposition", "picHH") {}
    // Member m's cells are the label array lblHH<m>; row(15) gives "lblHH15".
    static QString row(int m) { return "lblHH" + QString::number(m); }
    // Only a few rows fit the panel: it is scrolled to bring the member's row to the top.
    void click(int m, int k)
    {
        // Scrolls 480 per member after the first, capped at 6600: member 1 gives 0 and member 9
        // gives 3840. Every member from 15 to 20 gives 6600, since member 15 alone would give
        // 6720.
        f().get<vp::ScrollBar>("Vscroll1", 2)->setValue(std::min(6600, 480 * (m - 1)));
        clickCell(row(m), k);
    }
    // A period takes two clicks on one row, start then end; a start equal to the end makes a
    // one-cell period, as the age cases use.
    void mark(int m, int start, int end)
    {
        click(m, start);
        click(m, end);
    }
    // The markers go into the combos at index 2, and the note goes last, into txtHH 4.
    void fill(const Member& p)
    {
        type("txtHH", p.first, 0);
        type("txtHH", p.last, 1);
        type("txtHH", p.age, 2);
        type("txtHH", p.curAge, 3);
        type("cboSMarker", p.sMarker, 2);
        type("cboEMarker", p.eMarker, 2);
        type("txtHH", p.note, 4);
    }
    // The whole add path is mark, fill, then OK; afterwards the panel is closed and emptied.
    void addPeriod(int m, int start, int end, const Member& p)
    {
        mark(m, start, end);
        fill(p);
        clickButton("cmdOK", 2);
    }
    // Writes a row straight to the table, bypassing the window; more and values must each begin
    // with a comma. SIndex goes in as a number, while EIndex and PerNum go in as quoted text.
    // Inserted rows show only after the tab is entered again, hence selectTab(1) then
    // selectTab(2).
    void insert(const QString& perNum, int s, int e, const QString& more = "", const QString& values = "")
    {
        db.exec("INSERT INTO tblHHComposition (SampleID, PerNum, SIndex, EIndex" + more + ") VALUES ('0013-002', '" +
                perNum + "', " + QString::number(s) + ", '" + QString::number(e) + "'" + values + ")");
    }
    // Header label of member m: "First Last" once the member has a period, "Residence# m"
    // otherwise.
    vp::Label* header(int m) { return f().get<vp::Label>("lblRes", m); }
    // The five member boxes in order: first name, last name, age, current age, note.
    QStringList memberBoxes()
    {
        QStringList t;
        for (int i = 0; i <= 4; ++i) t << f().text("txtHH", i);
        return t;
    }
    // A first or last cell showing its marker letter in blue on its empty look.
    void expectLetter(int m, int k, const QString& letter)
    {
        EXPECT_EQ(cell(row(m), k).caption, letter) << m << " " << k;
        EXPECT_EQ(cell(row(m), k).fore, SavedBlue) << m << " " << k;
        EXPECT_EQ(cell(row(m), k).back, seasonColour(k)) << m << " " << k;
    }
    // The three cue rows: visible exactly at the given cells, with their texts.
    void expectCues(const std::map<int, QString>& shown)
    {
        for (const char* cue : {"lblHHPre3", "lblHHPre4", "lblHHPre5"}) {
            for (int k = 1; k <= 72; ++k) {
                const auto it = shown.find(k);
                EXPECT_EQ(cell(cue, k).visible, it != shown.end()) << cue << " " << k;
                if (it != shown.end()) {
                    EXPECT_EQ(cell(cue, k).caption, it->second) << cue << " " << k;
                }
            }
        }
    }
};

// Start marker B, end marker X.
const Member kAnn{"Ann", "Lee", "34", "36", "B", "X", "aunt"};

TEST_F(Household, MarkedPeriodIsStoredDrawnAndCued)
{
    addPeriod(3, 8, 20, kAnn);
    EXPECT_FALSE(panelOpen());
    ASSERT_EQ(rows(), 1);
    const QString all = "SampleID='0013-002'";
    // typeof shows that PerNum and EIndex are kept as text while SIndex is numeric.
    EXPECT_EQ(field("PerNum || '|' || typeof(PerNum) || '|' || SIndex || '|' || EIndex || '|' || typeof(EIndex)", all),
              "3|text|8|20|text");
    // Cell k is third (k-1)%3 of month ((k-1)%36)/3+1 of year 1996+(k-1)/36. So cell 8 is the
    // middle third of March 1996, dated the 11th, and cell 20 is the middle third of July.
    EXPECT_EQ(field("cSDate || '|' || cEDate", all), "1996-03-11|1996-07-11");
    EXPECT_EQ(field("SYear || SMonth || SBy3rd || SDay || '|' || EYear || EMonth || Eby3rd || EDay", all),
              "1996MARMiddle|1996JULMiddle");
    EXPECT_EQ(
        field("FName || '|' || LName || '|' || Age || '|' || CurAge || '|' || SMarker || '|' || EMarker || '|' || Note",
              all),
        "Ann|Lee|34.0|36.0|B|X|aunt");
    EXPECT_EQ(field("DD || '|' || WW || '|' || MM || '|' || YY", all), "0.0|0.0|0.0|0.0");

    // Cells 8 and 20 carry the marker letters, so the saved look covers 9 to 19, keyed by the end
    // cell 20.
    expectSaved(row(3), 9, 19, "20");
    expectLetter(3, 8, "B");
    expectLetter(3, 20, "X");
    // The neighbouring cells 7 and 21 stay untouched.
    expectEmpty(row(3), {7, 21});
    EXPECT_EQ(header(3)->caption(), "Ann Lee");
    EXPECT_EQ(header(3)->foreColour(), SavedBlue);
    EXPECT_EQ(header(4)->caption(), "Residence# 4");
    // Member 4 has no period, so its header keeps its number in colour 0.
    EXPECT_EQ(header(4)->foreColour(), vp::Colour(0));
    expectCues({{8, "Ann Lee, B"}, {20, "Ann Lee, X"}});

    // The panel was emptied for the next period: markers back on "X".
    EXPECT_EQ(memberBoxes(), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(f().text("cboSMarker", 2), "X");
    EXPECT_EQ(f().text("cboEMarker", 2), "X");

    // Another case shows none of it.
    ASSERT_TRUE(openCase("0013-003"));
    expectEmpty(row(3), {8, 9, 19, 20});
    EXPECT_EQ(header(3)->caption(), "Residence# 3");
    expectCues({});
}

TEST_F(Household, ClickErrorsCarryTheirRowsTitles)
{
    // The titles are pinned exactly as spelt: "lblhh" for rows 3, 6, 10 and 20 and "lblHH" for
    // rows 1, 7 and 9. Seven of the 20 rows are sampled.
    const std::map<int, QString> titles = {{1, "Error-lblHH1_Click!"},  {3, "Error-lblhh3_Click!"},
                                           {6, "Error-lblhh6_Click!"},  {7, "Error-lblHH7_Click!"},
                                           {9, "Error-lblHH9_Click!"},  {10, "Error-lblhh10_Click!"},
                                           {20, "Error-lblhh20_Click!"}};
    const vs::Domain& d = vs::domain(vs::DomainTab::Household);
    ASSERT_EQ(d.rows.size(), 20u);
    for (const auto& [m, title] : titles) {
        // Row m sits at position m-1, with the matching cell array and number.
        EXPECT_EQ(d.rows.at(size_t(m - 1)).cells, row(m));
        EXPECT_EQ(d.rows.at(size_t(m - 1)).number, m);
        EXPECT_EQ(d.rows.at(size_t(m - 1)).errorTitle, title);
    }
}

TEST_F(Household, EmptyCaseShowsNumberedHeadersAndNoCues)
{
    // The layout's own captions until the first clear; opening a case clears them.
    for (int m : {1, 10, 20}) {
        EXPECT_EQ(header(m)->caption(), "Residence# " + QString::number(m));
        EXPECT_EQ(header(m)->foreColour(), vp::Colour(0));
    }
    expectEmpty(row(1), {1, 7, 15, 16, 72});
    expectCues({});
}

TEST_F(Household, NewPeriodTakesTheMembersFirstNamesAndAges)
{
    addPeriod(3, 8, 20, kAnn);
    // A second period for member 3 prefills the names and ages from the first but leaves the note
    // empty; cell 35 is the middle third of December 1996.
    mark(3, 30, 35);
    EXPECT_TRUE(panelOpen());
    EXPECT_EQ(memberBoxes(), QStringList({"Ann", "Lee", "34", "36", ""}));
    EXPECT_EQ(f().text("txtYear", 2), "1996");
    EXPECT_EQ(f().text("cboMonth1", 2), "DEC");
    EXPECT_EQ(vs::cs().gRsHH->field("PerNum").toString(), "3");
    clickButton("cmdOK", 2);
    // Age=34 matches the stored 34.0 as a number, so both periods count.
    EXPECT_EQ(field("count(*)", "PerNum='3' AND FName='Ann' AND Age=34"), "2");

    // A member with no period of its own starts from nothing, not from the member shown before;
    // so does one whose stored names and ages are missing.
    mark(4, 40, 41);
    // Member 4 has no period, so the names are empty and the ages show "0", not Ann's values from
    // before.
    EXPECT_EQ(memberBoxes(), QStringList({"", "", "0", "0", ""}));
    clickButton("cmdCancel", 2);
    // Member 5's row has no names or ages; opening member 3 just before checks that member 3's
    // values do not carry over to member 5.
    insert("5", 50, 52);
    mark(3, 60, 61);
    clickButton("cmdCancel", 2);
    mark(5, 40, 41);
    EXPECT_EQ(memberBoxes(), QStringList({"", "", "0", "0", ""}));
    clickButton("cmdCancel", 2);
    // Two periods of member 3 plus the inserted one; the cancels added nothing.
    EXPECT_EQ(rows(), 3);
}

TEST_F(Household, AgesAreStoredAsTheirLeadingNumber)
{
    struct Case {
        QString typed;
        QString stored;
    };
    // Only the leading number is kept: "7 1/2" and "12 years" give 7 and 12, text with no number
    // gives 0, and a decimal stays as it is.
    const Case cases[] = {{"7 1/2", "7.0"}, {"12 years", "12.0"}, {"", "0.0"}, {"abc", "0.0"}, {"2.5", "2.5"}};
    // Cells 2, 5, 8, 11 and 14 each hold one one-cell period, so each case reads back its own row
    // by SIndex.
    int c = 2;
    for (const Case& k : cases) {
        mark(1, c, c);
        type("txtHH", k.typed, 2);
        clickButton("cmdOK", 2);
        EXPECT_EQ(field("Age", "SIndex=" + QString::number(c)), k.stored) << k.typed.toStdString();
        c += 3;
    }
    // The reopened period shows the stored number.
    click(1, 14);
    EXPECT_EQ(f().text("txtHH", 2), "2.5");
}

TEST_F(Household, DrawnPeriodReopensEditsCancelsAndDeletes)
{
    // Cells 10 to 20 run from the first third of April to the middle third of July 1996.
    addPeriod(4, 10, 20, {"Bo", "Day", "9", "10", "B", "X", ""});
    addPeriod(4, 30, 33, {"Bo", "Day", "9", "10", "N", "O", ""});

    // An inner cell opens its period: its cells turn yellow, its marker cells keep their letters.
    click(4, 15);
    EXPECT_TRUE(panelOpen());
    EXPECT_EQ(memberBoxes(), QStringList({"Bo", "Day", "9", "10", ""}));
    EXPECT_EQ(f().text("cboSMarker", 2), "B");
    EXPECT_EQ(f().text("cboMonth", 2), "APR");
    EXPECT_EQ(f().text("cboMonth1", 2), "JUL");
    for (int k = 11; k <= 19; ++k) EXPECT_EQ(cell(row(4), k).back, SelectYellow) << k;
    expectLetter(4, 10, "B");
    expectLetter(4, 20, "X");
    // The member's other period stays drawn as saved.
    expectSaved(row(4), 31, 32, "33");

    // Cancel turns back only its cells.
    clickButton("cmdCancel", 2);
    EXPECT_FALSE(panelOpen());
    expectSaved(row(4), 11, 19, "20");
    expectLetter(4, 10, "B");

    // A marker cell opens its period too; OK stores the change over the same row.
    click(4, 33);
    EXPECT_TRUE(panelOpen());
    EXPECT_EQ(f().text("cboEMarker", 2), "O");
    type("txtHH", "moved out", 4);
    type("cboEMarker", "D", 2);
    clickButton("cmdOK", 2);
    EXPECT_EQ(rows(), 2);
    // Note, EMarker, PerNum, SIndex and EIndex joined together: "moved out", "D", "4", "30", "33".
    EXPECT_EQ(field("Note || EMarker || PerNum || SIndex || EIndex", "SIndex=30"), "moved outD43033");
    expectLetter(4, 33, "D");

    // Delete removes only the opened period and redraws.
    click(4, 12);
    clickButton("cmdDelete", 2);
    EXPECT_EQ(rows(), 1);
    expectEmpty(row(4), {10, 15, 20});
    // Only the second period's two marker cells remain cued.
    expectCues({{30, "Bo Day, N"}, {33, "Bo Day, D"}});
    // The remaining period still names the header.
    EXPECT_EQ(header(4)->caption(), "Bo Day");
}

TEST_F(Household, OneAndTwoCellPeriodsReopenFromTheirOnlyCells)
{
    addPeriod(2, 30, 30, {"Cy", "Fox", "5", "6", "B", "N", ""});
    addPeriod(2, 40, 41, {"Cy", "Fox", "5", "6", "D", "O", ""});
    // One cell shows the end letter; a two-cell period shows both.
    expectLetter(2, 30, "N");
    expectLetter(2, 40, "D");
    expectLetter(2, 41, "O");
    expectCues({{30, "Cy Fox, N"}, {40, "Cy Fox, D"}, {41, "Cy Fox, O"}});

    // Reopened, the one-cell period shows both markers in the panel, although the cell shows only
    // N.
    click(2, 30);
    ASSERT_TRUE(panelOpen());
    EXPECT_EQ(f().text("cboSMarker", 2), "B");
    EXPECT_EQ(f().text("cboEMarker", 2), "N");
    expectLetter(2, 30, "N");
    type("txtHH", "Cyrus", 0);
    clickButton("cmdOK", 2);
    EXPECT_EQ(field("FName", "SIndex=30"), "Cyrus");

    click(2, 40);
    ASSERT_TRUE(panelOpen());
    EXPECT_EQ(f().text("cboSMarker", 2), "D");
    clickButton("cmdCancel", 2);
    expectLetter(2, 40, "D");
    click(2, 41);
    ASSERT_TRUE(panelOpen());
    EXPECT_EQ(f().text("cboEMarker", 2), "O");
    clickButton("cmdCancel", 2);
    EXPECT_EQ(rows(), 2);
}

TEST_F(Household, StoredPeriodsOfEveryMemberAreDrawn)
{
    // Missing markers leave keyed blue cells; a missing first name leaves the header's blank;
    // a period stored end first is drawn between its ends.
    insert("7", 5, 9, ", LName", ", 'Gee'");
    // Start 50 and end 45: the period is drawn between them at 46 to 49 with key 45, with B on 50
    // and X on 45.
    insert("20", 50, 45, ", FName, LName, SMarker, EMarker", ", 'Di', 'Ray', 'B', 'X'");
    // A PerNum of 21 is still cued, though the member rows run only to 20.
    insert("21", 60, 62, ", FName, LName, SMarker, EMarker", ", 'Ed', 'Ng', 'O', 'O'");
    selectTab(1);
    selectTab(2);
    expectSaved(row(7), 5, 9, "9");
    EXPECT_EQ(header(7)->caption(), " Gee");
    expectSaved(row(20), 46, 49, "45");
    expectLetter(20, 50, "B");
    expectLetter(20, 45, "X");
    EXPECT_EQ(header(20)->caption(), "Di Ray");
    expectCues(
        {{5, " Gee, "}, {9, " Gee, "}, {50, "Di Ray, B"}, {45, "Di Ray, X"}, {60, "Ed Ng, O"}, {62, "Ed Ng, O"}});
}

TEST_F(Household, RowFifteenIsDrawnAndReopened)
{
    addPeriod(15, 8, 12, {"Flo", "Ito", "70", "71", "X", "X", ""});
    EXPECT_EQ(field("PerNum || '|' || SIndex || '|' || EIndex", "1"), "15|8|12");
    expectSaved(row(15), 9, 11, "12");
    expectLetter(15, 8, "X");
    EXPECT_EQ(header(15)->caption(), "Flo Ito");
    expectCues({{8, "Flo Ito, X"}, {12, "Flo Ito, X"}});

    click(15, 10);
    ASSERT_TRUE(panelOpen());
    EXPECT_EQ(memberBoxes(), QStringList({"Flo", "Ito", "70", "71", ""}));
    // gPerNum holds the opened member's number.
    EXPECT_EQ(vs::cs().gPerNum, 15);
    type("txtHH", "72", 3);
    clickButton("cmdOK", 2);
    EXPECT_EQ(rows(), 1);
    // CurAge 72.0 followed by PerNum 15.
    EXPECT_EQ(field("CurAge || PerNum", "1"), "72.015");
}

TEST_F(Household, NewBeginsTheNextMemberUpToTheTwentieth)
{
    struct Case {
        QStringList stored;
        int expected; // 0: nothing is begun
    };
    // New takes one past the highest stored number, compared as numbers: {1,2,7} gives 8 despite
    // the gaps, and {9,10} gives 11. An empty table begins nothing and shows no box; the sets
    // holding 20 begin nothing and show the "in use" box.
    const Case cases[] = {{{"1", "2", "7"}, 8}, {{"9", "10"}, 11}, {{"19"}, 20}, {{}, 0},
                          {{"20"}, 0},          {{"3", "20"}, 0}};
    for (const Case& c : cases) {
        db.exec("DELETE FROM tblHHComposition");
        for (const QString& n : c.stored) insert(n, 1, 2);
        boxes().shown.clear();
        clickButton("cmdNew", 2);
        // Only a refused New on a table with rows is expected to show a box.
        const bool full = !c.stored.isEmpty() && c.expected == 0;
        ASSERT_EQ(boxes().shown.size(), full ? 1u : 0u) << c.expected;
        if (full) {
            EXPECT_EQ(boxes().shown[0].text, "All 20 household member rows are in use.");
            EXPECT_EQ(boxes().shown[0].icon, vp::MsgIcon::Information);
        }
        if (c.expected == 0) {
            EXPECT_EQ(vs::cs().gRsHH->editMode(), vp::EditNone);
            EXPECT_FALSE(panelOpen());
            continue;
        }
        ASSERT_TRUE(panelOpen());
        EXPECT_EQ(vs::cs().gRsHH->field("PerNum").toString(), QString::number(c.expected));
        EXPECT_EQ(vs::cs().gPerNum, c.expected);
        clickButton("cmdCancel", 2);
    }

    // A member begun with New is typed and saved like any other.
    db.exec("DELETE FROM tblHHComposition");
    insert("1", 1, 2);
    clickButton("cmdNew", 2);
    // The period typed by hand comes out as cells 40 to 72, as checked below.
    typePeriod(2, {"1997", "FEB"}, {"P", "DEC", "Last"});
    type("txtHH", "Gus", 0);
    clickButton("cmdOK", 2);
    EXPECT_EQ(field("SIndex || '|' || EIndex || '|' || cSDate || '|' || cEDate", "PerNum='2'"),
              "40|72|1997-02-01|1997-12-31");
    expectLetter(2, 40, "X");
    // The empty last name leaves a trailing space.
    EXPECT_EQ(header(2)->caption(), "Gus ");
}

TEST_F(Household, LeavingTheTabSavesAPeriodWithItsStartYear)
{
    // Member 6 is left pending with only a first name.
    mark(6, 25, 27);
    type("txtHH", "Hal", 0);
    // Leaving for tab 3 saves it: FName Hal, PerNum 6, SIndex 25.
    selectTab(3);
    EXPECT_EQ(field("FName || PerNum || SIndex", "1"), "Hal625");
    EXPECT_TRUE(cell("lblHHPre3", 25).visible);
    // The empty last name and the default end marker X give "Hal , X".
    EXPECT_EQ(cell("lblHHPre3", 27).caption, "Hal , X");

    selectTab(2);
    EXPECT_FALSE(panelOpen());
    mark(6, 40, 42);
    // With the start year emptied, leaving the tab stores nothing and the marked cells are
    // cleared.
    type("txtYear", "", 2);
    selectTab(4);
    EXPECT_EQ(rows(), 1);
    selectTab(2);
    expectEmpty(row(6), {40, 41, 42});
}

TEST_F(Household, AnEndClickBeforeTheStartIsRefused)
{
    click(8, 30);
    // Cell 20 lies before the pending start at 30 on the same row.
    click(8, 20);
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().shown[0].text,
              "You have made an invalid date entry.  The starting date cannot be greater than the ending date.");
    EXPECT_FALSE(panelOpen());
    // The refused start returns to its season colour.
    EXPECT_EQ(cell(row(8), 30).back, seasonColour(30));
    // The next click is a new start.
    mark(8, 20, 22);
    EXPECT_TRUE(panelOpen());
    EXPECT_EQ(vs::cs().gRsHH->field("PerNum").toString(), "8");
}

TEST_F(Household, OverlappingPeriodsOfOneMemberOpenTheOneDrawnLast)
{
    // PerNum "9" and "09" both draw on member 9's row, Ida first and Ivy over her.
    insert("9", 10, 20, ", FName, SMarker, EMarker", ", 'Ida', 'B', 'X'");
    insert("09", 15, 25, ", FName, SMarker, EMarker", ", 'Ivy', 'N', 'O'");
    selectTab(1);
    selectTab(2);
    // The later period's start letter lies on a cell the earlier one painted blue.
    EXPECT_EQ(cell(row(9), 15).caption, "N");
    EXPECT_EQ(cell(row(9), 15).back, SavedBlue);
    expectSaved(row(9), 11, 14, "20");
    expectSaved(row(9), 16, 24, "25");
    expectLetter(9, 25, "O");
    EXPECT_EQ(header(9)->caption(), "Ivy ");

    // Cell 20 lies in both periods; the one drawn last, Ivy's 15 to 25, is the one that opens.
    click(9, 20);
    ASSERT_TRUE(panelOpen());
    EXPECT_EQ(f().text("txtHH", 0), "Ivy");
    for (int k = 16; k <= 24; ++k) EXPECT_EQ(cell(row(9), k).back, SelectYellow) << k;
    EXPECT_EQ(cell(row(9), 14).back, SavedBlue);
    // Its marker cells keep the look they were drawn with.
    EXPECT_EQ(cell(row(9), 15).back, SavedBlue);
    expectLetter(9, 25, "O");
    clickButton("cmdCancel", 2);
    expectSaved(row(9), 16, 24, "25");

    // Cell 12 lies only in Ida's period.
    click(9, 12);
    EXPECT_EQ(f().text("txtHH", 0), "Ida");
    clickButton("cmdCancel", 2);
}

TEST_F(Household, AnEndTakesItsOwnRowsStart)
{
    click(1, 10);
    // A start on row 2 comes between row 1's start click and its end click.
    click(2, 20);
    // Row 1's end pairs with row 1's own start at 10, the first third of April, not with the later
    // click on row 2.
    click(1, 12);
    ASSERT_TRUE(panelOpen());
    EXPECT_EQ(f().text("cboMonth", 2), "APR");
    EXPECT_EQ(f().text("cbo3rd", 2), "First");
    EXPECT_EQ(vs::cs().gRsHH->field("PerNum").toString(), "1");
    clickButton("cmdOK", 2);
    EXPECT_EQ(field("PerNum || '|' || SIndex || '|' || EIndex", "1"), "1|10|12");
    // The redraw ended the start left on the other row.
    EXPECT_EQ(cell(row(2), 20).back, seasonColour(20));
}

} // namespace
