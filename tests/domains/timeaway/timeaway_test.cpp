// Time away from work through the real window: mark cells on the five rows or choose a kind from
// the type list, press OK, read the row back, and look at the rows, their red conflicts, the
// flag rows and the red stars. The job cue row is set by hand: a visible cell is a job there.
#include "support/domain_fixture.h"

#include "shell/state/case_state.h"
#include "shell/calendar/cell_colours.h"

#include <QListWidget>
#include <QTest>
#include <map>
#include <set>

using vt::DomainTest;
using namespace vs::CellColour;
using vs::seasonColour;

namespace {

const QStringList kRows = {"lblTA", "lblTA2", "lblTA3", "lblTA4", "lblTA5"};
const QStringList kTypes = {"Vacation", "Strike", "Laid Off", "Self", "Other"};

struct Stored {
    QString type;
    int start, end;
};

class TimeAway : public DomainTest {
protected:
    TimeAway() : DomainTest(5, "tblTimeAway", "picTA") {}
    // Jobs shown on the job cue row at exactly the cells from..to, then the tab entered afresh so
    // that the rows are drawn against them.
    void enterWithJobs(int from, int to)
    {
        vp::CellRow* jobs = f().row("lblEmpPre5");
        for (int k = 1; k <= 72; ++k) jobs->setCellVisible(k, k >= from && k <= to);
        selectTab(0);
        selectTab(5);
    }
    void store(const std::vector<Stored>& spells)
    {
        for (const Stored& s : spells)
            db.exec(
                QString("INSERT INTO tblTimeAway (SampleID, Type, SIndex, EIndex) VALUES ('0013-002', '%1', %2, '%3')")
                    .arg(s.type)
                    .arg(s.start)
                    .arg(s.end));
    }
    // Marks start..end on `row`, types a note and presses OK.
    void addSpell(const QString& row, int start, int end, const QString& note = {})
    {
        clickCell(row, start);
        clickCell(row, end);
        type("txtTA", note);
        clickButton("cmdOK", 5);
    }
    void chooseType(int item)
    {
        clickButton("cmdNew", 5);
        auto* box = f().get<QListWidget>("ListBox1", 1);
        ASSERT_FALSE(box->isHidden());
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(box->item(item)).center());
    }
    bool starred(const QString& row, int k)
    {
        const vp::Cell& c = cell(row, k);
        return c.back == SelectYellow && c.fore == ConflictRed && c.caption == "*";
    }
    // The flag row is green exactly on `green` and hidden everywhere.
    void expectFlags(const QString& row, const std::set<int>& green)
    {
        for (int k = 1; k <= 72; ++k) {
            EXPECT_EQ(cell(row, k).back, green.count(k) ? FlagGreen : PlainWhite) << row.toStdString() << " " << k;
            EXPECT_FALSE(cell(row, k).visible) << row.toStdString() << " " << k;
        }
    }
};

std::set<int> cells(int from, int to)
{
    std::set<int> s;
    for (int k = from; k <= to; ++k) s.insert(k);
    return s;
}

TEST_F(TimeAway, MarkedSpellsAreBlueUnderAJobAndRedOutsideOneOrWhereTwoKindsMeet)
{
    enterWithJobs(1, 30);
    // A vacation inside the job's span.
    clickCell("lblTA", 5);
    clickCell("lblTA", 8);
    EXPECT_TRUE(panelOpen());
    type("txtTA", "two weeks at the coast");
    type("txtDD", "14", 5);
    clickButton("cmdOK", 5);
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(field("SampleID || '|' || Type || '|' || SIndex || '|' || EIndex || '|' || typeof(EIndex)", "1"),
              "0013-002|Vacation|5|8|text");
    EXPECT_EQ(field("SYear || SMonth || SBy3rd || '|' || EYear || EMonth || Eby3rd", "1"),
              "1996FEBMiddle|1996MARMiddle");
    EXPECT_EQ(field("cSDate || '|' || cEDate", "1"), "1996-02-11|1996-03-11");
    EXPECT_EQ(field("Note || '|' || DD || '|' || WW", "1"), "two weeks at the coast|14.0|0.0");
    EXPECT_FALSE(panelOpen());
    EXPECT_EQ(f().text("txtTA"), "");
    expectDrawn("lblTA", 5, 8, SavedBlue, "8");
    EXPECT_EQ(cell("lblTA", 4).back, seasonColour(4));
    EXPECT_EQ(cell("lblTA", 9).back, seasonColour(9));

    // A strike reaching beyond the job: red where no job shows, its key kept.
    addSpell("lblTA2", 28, 33);
    expectDrawn("lblTA2", 28, 30, SavedBlue, "33");
    expectDrawn("lblTA2", 31, 33, ConflictRed, "33");

    // A lay-off meeting the vacation: red on both rows where they meet, blue elsewhere.
    addSpell("lblTA3", 7, 12);
    expectDrawn("lblTA", 5, 6, SavedBlue, "8");
    expectDrawn("lblTA", 7, 8, ConflictRed, "8");
    expectDrawn("lblTA3", 7, 8, ConflictRed, "12");
    expectDrawn("lblTA3", 9, 12, SavedBlue, "12");

    // Where any spell lies, and where the rows are in conflict.
    std::set<int> any = cells(5, 12);
    any.merge(cells(28, 33));
    expectFlags("lblTAPre", any);
    std::set<int> conflict = cells(7, 8);
    conflict.merge(cells(31, 33));
    expectFlags("lblTAPre2", conflict);
}

TEST_F(TimeAway, StoredSpellsAreDrawnOnTheRowOfTheirKindWithTheirConflicts)
{
    struct Expect {
        QString row;
        int from, to;
        vp::Colour colour;
        QString key;
    };
    struct Case {
        const char* name;
        std::vector<Stored> spells;
        int jobFrom, jobTo;
        std::vector<Expect> drawn; // every other cell of the five rows is empty
        std::set<int> spellFlags, conflictFlags;
    };
    const Case cases[] = {
        {"under a job", {{"Vacation", 5, 8}}, 1, 20, {{"lblTA", 5, 8, SavedBlue, "8"}}, cells(5, 8), {}},
        {"job ends inside",
         {{"Vacation", 5, 8}},
         1,
         6,
         {{"lblTA", 5, 6, SavedBlue, "8"}, {"lblTA", 7, 8, ConflictRed, "8"}},
         cells(5, 8),
         cells(7, 8)},
        {"two kinds overlap",
         {{"Vacation", 10, 20}, {"Strike", 15, 25}},
         1,
         72,
         {{"lblTA", 10, 14, SavedBlue, "20"},
          {"lblTA", 15, 20, ConflictRed, "20"},
          {"lblTA2", 15, 20, ConflictRed, "25"},
          {"lblTA2", 21, 25, SavedBlue, "25"}},
         cells(10, 25),
         cells(15, 20)},
        {"three kinds in one cell",
         {{"Vacation", 30, 30}, {"Self", 30, 30}, {"Other", 30, 30}},
         1,
         72,
         {{"lblTA", 30, 30, ConflictRed, "30"},
          {"lblTA4", 30, 30, ConflictRed, "30"},
          {"lblTA5", 30, 30, ConflictRed, "30"}},
         {30},
         {30}},
        {"one kind twice is no conflict",
         {{"Vacation", 10, 20}, {"Vacation", 15, 25}},
         1,
         72,
         {{"lblTA", 10, 14, SavedBlue, "20"}, {"lblTA", 15, 25, SavedBlue, "25"}},
         cells(10, 25),
         {}},
        {"lay-off on its own row, stored end first",
         {{"Laid Off", 20, 15}},
         1,
         72,
         {{"lblTA3", 15, 20, SavedBlue, "15"}},
         cells(15, 20),
         {}},
        {"no job at all", {{"Other", 40, 41}}, 0, 0, {{"lblTA5", 40, 41, ConflictRed, "41"}}, {40, 41}, {40, 41}},
        {"a kind spelled otherwise is not drawn", {{"vacation", 5, 8}, {"Sick", 9, 9}}, 1, 72, {}, {}, {}},
        {"reaching past the calendar",
         {{"Self", 70, 74}},
         1,
         72,
         {{"lblTA4", 70, 72, SavedBlue, "74"}},
         cells(70, 72),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.exec("DELETE FROM tblTimeAway");
        store(c.spells);
        enterWithJobs(c.jobFrom, c.jobTo);
        std::map<QString, std::set<int>> covered;
        for (const Expect& e : c.drawn) {
            expectDrawn(e.row, e.from, e.to, e.colour, e.key);
            covered[e.row].merge(cells(e.from, e.to));
        }
        for (const QString& row : kRows)
            for (int k = 1; k <= 72; ++k) {
                if (covered[row].count(k)) continue;
                EXPECT_EQ(cell(row, k).back, seasonColour(k)) << row.toStdString() << " " << k;
                EXPECT_EQ(cell(row, k).caption, "") << row.toStdString() << " " << k;
            }
        expectFlags("lblTAPre", c.spellFlags);
        expectFlags("lblTAPre2", c.conflictFlags);
    }
}

TEST_F(TimeAway, EachKindIsStoredWithItsCodeFromItsRowOrFromTheTypeList)
{
    enterWithJobs(1, 72);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(kTypes.at(i).toStdString());
        db.exec("DELETE FROM tblTimeAway");
        addSpell(kRows.at(i), 10, 12, "marked");
        chooseType(i);
        EXPECT_TRUE(f().get("ListBox1", 1)->isHidden());
        EXPECT_TRUE(panelOpen());
        typePeriod(5, {"1997", "JUN", "First"}, {"1997", "JUN", "Last"});
        type("txtTA", "chosen");
        clickButton("cmdOK", 5);
        EXPECT_EQ(field("Type || '|' || SIndex || '|' || EIndex", "Note='marked'"), kTypes.at(i) + "|10|12");
        EXPECT_EQ(field("Type || '|' || SIndex || '|' || EIndex", "Note='chosen'"), kTypes.at(i) + "|52|54");
        EXPECT_EQ(field("SampleID", "Note='chosen'"), "0013-002");
        // Both are drawn on the row of their kind.
        expectDrawn(kRows.at(i), 10, 12, SavedBlue, "12");
        expectDrawn(kRows.at(i), 52, 54, SavedBlue, "54");
    }
    // The list names the lay-off as its row does; the choice of it stored "Laid Off" above.
    EXPECT_EQ(f().get<QListWidget>("ListBox1", 1)->item(2)->text(), "Temporarily Laid Off");
}

TEST_F(TimeAway, EachRowKeepsItsOwnStartAndWritesItsOwnKind)
{
    enterWithJobs(1, 72);
    clickCell("lblTA", 10);
    clickCell("lblTA3", 20);
    EXPECT_EQ(f().text("cboMonth", 5), "JUL"); // the later start shows
    clickCell("lblTA", 12);
    ASSERT_EQ(vs::cs().gRsTA->editMode(), vp::EditAdd);
    EXPECT_EQ(vs::cs().gRsTA->field("Type").toString(), "Vacation");
    EXPECT_EQ(f().text("cboMonth", 5), "APR");
    for (int k = 10; k <= 12; ++k) EXPECT_EQ(cell("lblTA", k).back, SelectYellow) << k;
    clickButton("cmdOK", 5);
    EXPECT_EQ(field("Type || '|' || SIndex || '|' || EIndex", "1"), "Vacation|10|12");
}

TEST_F(TimeAway, TheTypeListIsHiddenWhenThePanelOpensAndIgnoredWhileASpellIsPending)
{
    store({{"Vacation", 45, 48}});
    enterWithJobs(1, 72);

    // New shows the list; an end click opens the panel and hides it.
    clickButton("cmdNew", 5);
    EXPECT_FALSE(f().get("ListBox1", 1)->isHidden());
    clickCell("lblTA2", 40);
    clickCell("lblTA2", 42);
    EXPECT_TRUE(f().get("ListBox1", 1)->isHidden());
    // Shown again while the strike is pending, a choice in it begins nothing.
    f().get("ListBox1", 1)->setVisible(true);
    auto* box = f().get<QListWidget>("ListBox1", 1);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(box->item(4)).center());
    ASSERT_EQ(vs::cs().gRsTA->editMode(), vp::EditAdd);
    EXPECT_EQ(vs::cs().gRsTA->field("Type").toString(), "Strike");
    EXPECT_EQ(f().text("txtYear", 5), "1997");
    clickButton("cmdOK", 5);
    EXPECT_EQ(scalar("SELECT group_concat(Type) FROM tblTimeAway WHERE Type <> 'Vacation'"), "Strike");

    // Opening a saved spell hides it too.
    clickButton("cmdNew", 5);
    clickCell("lblTA", 46);
    EXPECT_TRUE(panelOpen());
    EXPECT_TRUE(f().get("ListBox1", 1)->isHidden());
    clickButton("cmdCancel", 5);
}

TEST_F(TimeAway, TwoKindsEndingInTheSameCellEachOpenByTheirOwnRow)
{
    store({{"Vacation", 5, 10}, {"Strike", 8, 10}});
    db.exec("UPDATE tblTimeAway SET SYear='1996', SMonth=CASE Type WHEN 'Vacation' THEN 'FEB' ELSE 'MAR' END, "
            "SBy3rd='Middle', EYear='1996', EMonth='APR', Eby3rd='First', Note=Type");
    enterWithJobs(1, 72);

    struct Case {
        const char* name;
        bool cellsKnowTheirRow; // false: only the key and the row clicked tell the spell
    };
    for (const Case& c : {Case{"by stored row", true}, Case{"by key and kind", false}}) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 2; ++i) {
            if (!c.cellsKnowTheirRow)
                for (const QString& row : kRows)
                    for (int k = 1; k <= 72; ++k) f().row(row)->setRowId(k, 0);
            clickCell(kRows.at(i), 10);
            ASSERT_TRUE(panelOpen());
            EXPECT_EQ(f().text("txtTA"), kTypes.at(i));
            EXPECT_EQ(f().text("cboMonth", 5), i == 0 ? "FEB" : "MAR");
            clickButton("cmdCancel", 5);
        }
    }

    // OK keeps the kind of the opened spell; Delete removes only the spell opened.
    clickCell("lblTA2", 9);
    type("cboMonth1", "MAY", 5);
    clickButton("cmdOK", 5);
    EXPECT_EQ(field("EIndex", "Type='Strike'"), "13");
    EXPECT_EQ(field("EIndex", "Type='Vacation'"), "10");
    clickCell("lblTA", 10);
    clickButton("cmdDelete", 5);
    EXPECT_EQ(scalar("SELECT group_concat(Type) FROM tblTimeAway"), "Strike");
    EXPECT_EQ(cell("lblTA", 10).back, seasonColour(10));
    expectDrawn("lblTA2", 8, 13, SavedBlue, "13");
}

TEST_F(TimeAway, StarsMarkSelectedCellsWithoutAJobOrWhereASpellIsSaved)
{
    store({{"Vacation", 20, 25}});
    enterWithJobs(11, 40);

    // A start where no job shows is starred; one under a job is plain yellow.
    clickCell("lblTA2", 5);
    EXPECT_TRUE(starred("lblTA2", 5));
    EXPECT_EQ(vs::cs().gTAType, "Strike");
    clickCell("lblTA2", 3); // before the start: refused, the rows drawn again
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().shown[0].text,
              "You have made an invalid date entry.  The starting date cannot be greater than the ending date.");
    EXPECT_EQ(cell("lblTA2", 5).back, seasonColour(5));
    EXPECT_EQ(cell("lblTA2", 5).caption, "");
    EXPECT_EQ(rows(), 1);

    clickCell("lblTA2", 15);
    EXPECT_EQ(cell("lblTA2", 15).back, SelectYellow);
    EXPECT_EQ(cell("lblTA2", 15).caption, "");
    clickCell("lblTA2", 22);
    for (int k = 15; k <= 19; ++k) {
        EXPECT_EQ(cell("lblTA2", k).back, SelectYellow) << k;
        EXPECT_EQ(cell("lblTA2", k).caption, "") << k;
    }
    for (int k = 20; k <= 22; ++k) EXPECT_TRUE(starred("lblTA2", k)) << k; // the vacation lies there
    EXPECT_TRUE(panelOpen());
    clickButton("cmdCancel", 5);
    EXPECT_EQ(cell("lblTA2", 20).back, seasonColour(20));
    EXPECT_EQ(rows(), 1);

    // With a start pending, a saved cell of the same row is the end: yellow with a star.
    clickCell("lblTA", 18);
    EXPECT_EQ(cell("lblTA", 18).back, SelectYellow);
    clickCell("lblTA", 22);
    EXPECT_TRUE(starred("lblTA", 22));
    EXPECT_EQ(cell("lblTA", 19).caption, "");
    ASSERT_EQ(vs::cs().gRsTA->editMode(), vp::EditAdd);
    EXPECT_EQ(vs::cs().gRsTA->field("Type").toString(), "Vacation");
    clickButton("cmdCancel", 5);
    expectDrawn("lblTA", 20, 25, SavedBlue, "25");
}

TEST_F(TimeAway, AnOpenedSpellShowsItsConflictsAsStarsUntilTheRowsAreDrawn)
{
    store({{"Vacation", 10, 14}, {"Strike", 7, 11}});
    db.exec("UPDATE tblTimeAway SET SYear='1996', SMonth='APR', SBy3rd='First', EYear='1996', EMonth='MAY', "
            "Eby3rd='Middle', DD=0, Note='first week off' WHERE Type='Vacation'");
    enterWithJobs(1, 12);
    expectDrawn("lblTA", 10, 11, ConflictRed, "14");
    expectDrawn("lblTA", 12, 12, SavedBlue, "14");
    expectDrawn("lblTA", 13, 14, ConflictRed, "14");

    // A red cell opens its spell like a blue one.
    clickCell("lblTA", 13);
    ASSERT_TRUE(panelOpen());
    EXPECT_EQ(f().text("txtTA"), "first week off");
    EXPECT_EQ(f().text("txtYear", 5), "1996");
    EXPECT_EQ(f().text("cboMonth", 5), "APR");
    EXPECT_EQ(f().text("cbo3rd1", 5), "Middle");
    EXPECT_EQ(f().text("txtDD", 5), "0");
    for (int k : {10, 11, 13, 14}) EXPECT_TRUE(starred("lblTA", k)) << k;
    EXPECT_EQ(cell("lblTA", 12).back, SelectYellow);
    EXPECT_EQ(cell("lblTA", 12).fore, SelectYellow);
    EXPECT_EQ(cell("lblTA", 12).caption, "14");
    // The other spell stays as drawn.
    expectDrawn("lblTA2", 7, 9, SavedBlue, "11");
    expectDrawn("lblTA2", 10, 11, ConflictRed, "11");

    // Cancel turns the opened spell back as it was drawn.
    clickButton("cmdCancel", 5);
    EXPECT_FALSE(panelOpen());
    expectDrawn("lblTA", 10, 11, ConflictRed, "14");
    expectDrawn("lblTA", 12, 12, SavedBlue, "14");
    expectDrawn("lblTA", 13, 14, ConflictRed, "14");
    EXPECT_EQ(rows(), 2);

    // A spell with no conflict opens with no star.
    clickCell("lblTA2", 8);
    for (int k = 7; k <= 9; ++k) {
        EXPECT_EQ(cell("lblTA2", k).back, SelectYellow) << k;
        EXPECT_EQ(cell("lblTA2", k).caption, "11") << k;
    }
    EXPECT_TRUE(starred("lblTA2", 10));
    clickButton("cmdCancel", 5);
}

TEST_F(TimeAway, LeavingTheTabStoresAPendingSpellOnlyWhenOkWould)
{
    enterWithJobs(1, 72);
    addSpell("lblTA4", 10, 12, "flu");
    ASSERT_EQ(field("cSDate", "Note='flu'"), "1996-04-01");

    // Opened, given a day with the year "P" and left: refused as OK refuses it, nothing stored.
    clickCell("lblTA4", 11);
    type("txtYear", "P", 5);
    type("txtDay", "5", 5);
    selectTab(0);
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().shown[0].text, "The start date 5 APR P is not a date.");
    EXPECT_EQ(w().SSTab1().tab(), 5);
    EXPECT_EQ(field("SYear || '|' || ifnull(SDay, '') || '|' || cSDate", "Note='flu'"), "1996||1996-04-01");

    // Left with the start year emptied: the edit is dropped, the stored spell kept.
    type("txtYear", "", 5);
    type("txtTA", "not kept");
    selectTab(0);
    EXPECT_EQ(field("SYear || '|' || Note", "Type='Self'"), "1996|flu");

    // A new spell left with its start year empty is dropped; one ending before it starts is
    // refused as OK refuses it, and stored once its end is put right.
    selectTab(5);
    clickCell("lblTA5", 30);
    clickCell("lblTA5", 31);
    type("txtYear", "", 5);
    selectTab(0);
    EXPECT_EQ(rows(), 1);
    selectTab(5);
    clickCell("lblTA5", 30);
    clickCell("lblTA5", 31);
    type("cboMonth1", "MAY", 5);
    selectTab(0);
    EXPECT_EQ(boxes().shown.size(), 2u);
    EXPECT_EQ(boxes().shown[1].text,
              "You have made an invalid date entry.  The starting date cannot be greater than the ending date.");
    EXPECT_EQ(w().SSTab1().tab(), 5);
    EXPECT_EQ(rows(), 1);
    type("cboMonth1", "NOV", 5);
    selectTab(0);
    EXPECT_EQ(field("SIndex || '-' || EIndex", "Type='Other'"), "30-31");
    selectTab(5);
    expectDrawn("lblTA5", 30, 31, SavedBlue, "31");
}

} // namespace
