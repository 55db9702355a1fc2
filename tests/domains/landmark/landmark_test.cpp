// Landmark events through the real window: mark cells, type, press OK, read the row back.
#include "support/domain_fixture.h"

#include "shell/state/case_state.h"
#include "shell/calendar/cell_colours.h"

using vt::DomainTest;
using namespace vs::CellColour;
using vs::seasonColour;

namespace {

// Fixture for landmark events: tab 0, stored in tblLandmark, with the edit panel in picLan. The
// lblLan row has 72 cells, one for each third of a month from January 1996 to December 1997.
class Landmark : public DomainTest {
protected:
    // The arguments are the tab index, the table and the panel that DomainTest's row and panel
    // helpers work on.
    Landmark() : DomainTest(0, "tblLandmark", "picLan") {}
    // Marks start..end on the landmark row, types the event and presses OK.
    void addEvent(int start, int end, const QString& event, const QString& note = {})
    {
        // The first click marks the start cell. The second marks the end and opens the panel for a
        // new event.
        clickCell("lblLan", start);
        clickCell("lblLan", end);
        type("txtLan", event, 0);
        type("txtLan", note, 1);
        clickButton("cmdOK", 0);
    }
    // A column of the landmark stored for `event`.
    QString eventField(const QString& f, const QString& event) const { return field(f, "Event='" + event + "'"); }
};

// Marking cells 4..9 opens the panel for a new event. Panel picture 0 is disabled and picture 1 is
// hidden until OK.
TEST_F(Landmark, MarkedEventIsStoredDrawnAndCued)
{
    clickCell("lblLan", 4);
    clickCell("lblLan", 9);
    EXPECT_FALSE(f().get<vp::Picture>("picLan", 0)->enabledFlag());
    EXPECT_TRUE(f().get("picLan", 1)->isHidden());
    type("txtLan", "Moved to Leeds", 0);
    type("txtLan", "respondent unsure", 1);
    type("txtDD", "3", 0);
    type("txtWW", "2 1/2", 0);
    clickButton("cmdOK", 0);

    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(eventField("SampleID", "Moved to Leeds"), "0013-002");
    EXPECT_EQ(eventField("SIndex", "Moved to Leeds"), "4");
    EXPECT_EQ(eventField("EIndex", "Moved to Leeds"), "9");
    // SIndex is stored as a number, while EIndex is stored as text.
    EXPECT_EQ(eventField("typeof(EIndex)", "Moved to Leeds"), "text");
    // A cell k falls in month (k-1)/3 and third (k-1)%3. Cell 4 gives February, first third,
    // starting on 1996-02-01. Cell 9 gives 8/3=2 (March) and 8%3=2 (last third), which starts on
    // the 21st.
    EXPECT_EQ(eventField("cSDate", "Moved to Leeds"), "1996-02-01");
    EXPECT_EQ(eventField("cEDate", "Moved to Leeds"), "1996-03-21");
    EXPECT_EQ(eventField("SYear || SMonth || SBy3rd", "Moved to Leeds"), "1996FEBFirst");
    EXPECT_EQ(eventField("EYear || EMonth || Eby3rd", "Moved to Leeds"), "1996MARLast");
    EXPECT_EQ(eventField("DD", "Moved to Leeds"), "3.0");
    EXPECT_EQ(eventField("WW", "Moved to Leeds"), "21.0"); // blanks skipped: "2 1/2" reads 21
    EXPECT_EQ(eventField("MM", "Moved to Leeds"), "0.0");
    EXPECT_EQ(eventField("Note", "Moved to Leeds"), "respondent unsure");

    // Every one of the 72 cells is checked. The event's cells turn SavedBlue and show its end
    // index as their caption, and every other cell keeps its season colour.
    for (int k = 1; k <= 72; ++k) {
        const bool drawn = k >= 4 && k <= 9;
        EXPECT_EQ(cell("lblLan", k).back, drawn ? SavedBlue : seasonColour(k)) << k;
        EXPECT_EQ(cell("lblLan", k).caption, drawn ? "9" : "") << k;
    }
    // Each of the six cue rows shows the event text at its start cell only.
    for (int tab = 1; tab <= 6; ++tab) {
        const QString cue = "lblLanPre" + QString::number(tab);
        EXPECT_TRUE(cell(cue, 4).visible);
        EXPECT_EQ(cell(cue, 4).caption, "Moved to Leeds");
        EXPECT_FALSE(cell(cue, 5).visible);
    }
    // The panel is closed and cleared.
    EXPECT_TRUE(f().get<vp::Picture>("picLan", 0)->enabledFlag());
    EXPECT_FALSE(f().get("picLan", 1)->isHidden());
    EXPECT_EQ(f().text("txtLan", 0), "");
}

// Cell 1 asks whether the event began before 1996, and cell 72 asks whether it is still current.
// Yes stores the year "P" at both ends and uses the calendar's edge dates. No keeps the real
// years, and cell 72 gives the start of December 1997's last third, 1997-12-21.
TEST_F(Landmark, FirstAndLastCellsAskAboutTheCalendarEdges)
{
    struct Case {
        vp::MsgAnswer answer;
        QString years, sDate, eDate;
    };
    const Case cases[] = {{vp::MsgAnswer::Yes, "PP", "1996-01-01", "1997-12-31"},
                          {vp::MsgAnswer::No, "19961997", "1996-01-01", "1997-12-21"}};
    for (const Case& c : cases) {
        // The two answers are used in order, one for each question.
        boxes().answers = {c.answer, c.answer};
        const size_t before = boxes().shown.size();
        const QString event = c.answer == vp::MsgAnswer::Yes ? "whole span" : "inside span";
        addEvent(1, 72, event);
        ASSERT_EQ(boxes().shown.size(), before + 2);
        EXPECT_EQ(boxes().shown[before].text, "Is this a pre-1996 event?");
        EXPECT_EQ(boxes().shown[before + 1].text, "Is this a post-1997/current event?");
        EXPECT_EQ(eventField("SYear || EYear", event), c.years);
        EXPECT_EQ(eventField("SIndex || '-' || EIndex", event), "1-72");
        EXPECT_EQ(eventField("cSDate", event), c.sDate);
        EXPECT_EQ(eventField("cEDate", event), c.eDate);
        // Cell 30 lies inside 1..72, so this opens the event and deletes it, leaving the table
        // empty for the next case.
        clickCell("lblLan", 30);
        clickButton("cmdDelete", 0);
    }
}

// When the end cell comes before the start cell, the event is refused: the start highlight is
// redrawn away, no record is left pending, the panel stays enabled and nothing is stored.
TEST_F(Landmark, EndBeforeStartIsRefusedAndNothingIsAdded)
{
    clickCell("lblLan", 9);
    EXPECT_EQ(cell("lblLan", 9).back, SelectYellow);
    clickCell("lblLan", 4);
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().shown[0].text,
              "You have made an invalid date entry.  The starting date cannot be greater than the ending date.");
    EXPECT_EQ(boxes().shown[0].icon, vp::MsgIcon::Information);
    EXPECT_EQ(boxes().shown[0].title, "Vestorin");
    EXPECT_EQ(cell("lblLan", 9).back, seasonColour(9)); // the redraw took the start away
    EXPECT_EQ(vs::cs().gRsLan->editMode(), vp::EditNone);
    EXPECT_TRUE(f().get<vp::Picture>("picLan", 0)->enabledFlag());
    EXPECT_EQ(rows(), 0);
}

// Clicking any cell of a saved event opens it. The panel loads its stored fields, and all of its
// cells turn yellow.
TEST_F(Landmark, ReopenedEventIsEditedInPlace)
{
    addEvent(4, 9, "Wedding");
    clickCell("lblLan", 6);
    EXPECT_EQ(f().text("txtLan", 0), "Wedding");
    EXPECT_EQ(f().text("txtYear", 0), "1996");
    EXPECT_EQ(f().text("cboMonth", 0), "FEB");
    EXPECT_EQ(f().text("txtDD", 0), "0");
    for (int k = 4; k <= 9; ++k) EXPECT_EQ(cell("lblLan", k).back, SelectYellow) << k;
    EXPECT_TRUE(f().get("picLan", 1)->isHidden());

    type("cboMonth1", "APR", 0);
    type("txtLan", "Wedding (church)", 0);
    clickButton("cmdOK", 0);
    EXPECT_EQ(rows(), 1);
    // Changing the end month to April keeps the last third, which gives cell 3*3+3 = 12.
    EXPECT_EQ(eventField("EIndex", "Wedding (church)"), "12");
    EXPECT_EQ(cell("lblLan", 12).back, SavedBlue);
    EXPECT_EQ(cell("lblLan", 12).caption, "12");
}

// A click opens what is stored now, also when another program changed the event after it was
// drawn.
TEST_F(Landmark, ClickOpensTheEventAsStoredNow)
{
    addEvent(4, 9, "Wedding");
    clickCell("lblLan", 6);
    EXPECT_EQ(f().text("txtLan", 0), "Wedding");
    clickButton("cmdCancel", 0);

    // The row is changed directly in the database without redrawing, so the next click must
    // re-read the table to show the new text.
    db.exec("UPDATE tblLandmark SET Event = 'Wedding (church)'");
    clickCell("lblLan", 6);
    EXPECT_EQ(f().text("txtLan", 0), "Wedding (church)");
}

TEST_F(Landmark, CancelAndDelete)
{
    addEvent(4, 9, "Kept");
    // Cancel of a new event: nothing stored, the marked cells are gone.
    addEvent(20, 22, "Dropped");
    EXPECT_EQ(rows(), 2);
    // The new mark at 30..31 is cancelled before OK, so no row is added and the cells return to
    // their season colours.
    clickCell("lblLan", 30);
    clickCell("lblLan", 31);
    type("txtLan", "Never stored", 0);
    clickButton("cmdCancel", 0);
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(cell("lblLan", 30).back, seasonColour(30));

    // Cancel of an opened event turns its yellow back to blue; nothing changes in the table.
    clickCell("lblLan", 5);
    EXPECT_EQ(cell("lblLan", 5).back, SelectYellow);
    clickButton("cmdCancel", 0);
    EXPECT_EQ(cell("lblLan", 5).back, SavedBlue);
    EXPECT_EQ(cell("lblLan", 5).fore, SavedBlue);

    // Delete removes exactly the opened event.
    clickCell("lblLan", 21);
    clickButton("cmdDelete", 0);
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(eventField("count(*)", "Kept"), "1");
    EXPECT_EQ(cell("lblLan", 21).back, seasonColour(21));
    // The cue for the deleted event's start cell (20) is hidden again.
    EXPECT_FALSE(cell("lblLanPre1", 20).visible);

    // Delete with a new, never-saved row pending touches no stored record.
    clickCell("lblLan", 40);
    clickCell("lblLan", 41);
    clickButton("cmdDelete", 0);
    EXPECT_EQ(rows(), 1);
}

// Both events end in cell 9. Cell 3 lies only in the long event and opens it, while cell 8 opens
// the short one even though it lies in both ranges.
TEST_F(Landmark, EventsEndingInTheSameCellEachOpenByTheirOwnCells)
{
    addEvent(2, 9, "Long one");
    // The second event starts inside the first, so its dates are typed.
    clickButton("cmdNew", 0);
    typePeriod(0, {"1996", "FEB", "Middle"}, {"1996", "MAR", "Last"});
    type("txtLan", "Short one", 0);
    clickButton("cmdOK", 0);
    // FEB Middle gives cell 1*3+2 = 5 and MAR Last gives cell 2*3+3 = 9, hence "5-9".
    ASSERT_EQ(scalar("SELECT group_concat(SIndex || '-' || EIndex) FROM tblLandmark"), "2-9,5-9");
    clickCell("lblLan", 3);
    EXPECT_EQ(f().text("txtLan", 0), "Long one");
    EXPECT_EQ(cell("lblLan", 3).back, SelectYellow);
    EXPECT_EQ(cell("lblLan", 8).back, SavedBlue); // the other event's cells are not highlighted
    clickButton("cmdCancel", 0);
    EXPECT_EQ(cell("lblLan", 3).back, SavedBlue);
    clickCell("lblLan", 8);
    EXPECT_EQ(f().text("txtLan", 0), "Short one");
    EXPECT_EQ(cell("lblLan", 3).back, SavedBlue);
}

// A start year of "P" together with a day cannot form a date. OK shows a critical message and
// keeps both the pending add and the typed text.
TEST_F(Landmark, OkWithNoDateOrStartAfterEndKeepsEverything)
{
    clickButton("cmdNew", 0);
    type("txtYear", "P", 0);
    type("txtDay", "5", 0);
    type("txtYear1", "1996", 0);
    type("txtLan", "Bad date", 0);
    clickButton("cmdOK", 0);
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().shown[0].icon, vp::MsgIcon::Critical);
    EXPECT_EQ(vs::cs().gRsLan->editMode(), vp::EditAdd);
    EXPECT_EQ(f().text("txtLan", 0), "Bad date");

    // A 1997 start against a 1996 end is refused because the start comes after the end. Setting
    // the end to June 1997 then lets OK store the event.
    type("txtYear", "1997", 0);
    clickButton("cmdOK", 0);
    EXPECT_EQ(boxes().shown.back().text,
              "You have made an invalid date entry.  The starting date cannot be greater than the ending date.");
    EXPECT_EQ(rows(), 0);
    type("txtYear1", "1997", 0);
    type("cboMonth1", "JUN", 0);
    clickButton("cmdOK", 0);
    EXPECT_EQ(rows(), 1);
    // 37 is 36 cells for 1996 plus 1, the first cell of 1997.
    EXPECT_EQ(eventField("SIndex", "Bad date"), "37");
}

TEST_F(Landmark, QuotesAndAccentsAreStoredAsTyped)
{
    // Single and double quotes and accented letters must reach the table unchanged.
    addEvent(10, 12, "O'Brien's \"big\" día");
    EXPECT_EQ(scalar("SELECT Event FROM tblLandmark"), "O'Brien's \"big\" día");
}

// Leaving the tab with a marked range but no event text stores nothing. Once text is typed,
// leaving saves the event and closes the panel.
TEST_F(Landmark, LeavingTheTabSavesOnlyWithYearAndEvent)
{
    clickCell("lblLan", 4);
    clickCell("lblLan", 5);
    selectTab(1);
    EXPECT_EQ(rows(), 0); // no event text
    selectTab(0);
    clickCell("lblLan", 4);
    clickCell("lblLan", 5);
    type("txtLan", "Left behind", 0);
    selectTab(1);
    EXPECT_EQ(rows(), 1);
    EXPECT_TRUE(f().get<vp::Picture>("picLan", 0)->enabledFlag());
}

// Marking 2..8 over the saved event at 4..6 draws the overlap in red, both background and text,
// and the rest in yellow.
TEST_F(Landmark, MarkingOverASavedEventShowsTheOverlapInRed)
{
    addEvent(4, 6, "Saved");
    clickCell("lblLan", 2);
    clickCell("lblLan", 8);
    for (int k = 2; k <= 8; ++k) {
        const bool saved = k >= 4 && k <= 6;
        EXPECT_EQ(cell("lblLan", k).back, saved ? ConflictRed : SelectYellow) << k;
        if (saved) {
            EXPECT_EQ(cell("lblLan", k).fore, ConflictRed) << k;
        }
    }
    // With a start pending, a blue cell is an end click, not an open.
    clickButton("cmdCancel", 0);
    // Cell 1 is the first calendar cell, which asks the pre-1996 question. The queued No answers
    // it, so the pending start stays in 1996.
    clickCell("lblLan", 1);
    boxes().answers = {vp::MsgAnswer::No};
    clickCell("lblLan", 5);
    EXPECT_EQ(f().text("txtLan", 0), "");
    EXPECT_EQ(vs::cs().gRsLan->editMode(), vp::EditAdd);
    EXPECT_EQ(cell("lblLan", 5).back, ConflictRed);
}

// Rows are inserted directly: one backwards (9 to '4'), one running past cell 72 to '80', and one
// with a non-numeric EIndex.
TEST_F(Landmark, StoredRowsWithOddIndexesAreDrawnSafely)
{
    // Rows no marking makes: start after end (saved by leaving the tab), indexes off the
    // calendar, and indexes that are not numbers.
    db.exec("INSERT INTO tblLandmark (SampleID, SIndex, EIndex, Event, SYear, SMonth, SBy3rd, EYear, EMonth, Eby3rd)"
            " VALUES ('0013-002', 9, '4', 'Backwards', '1996', 'MAR', 'Last', '1996', 'FEB', 'First'),"
            "        ('0013-002', 70, '80', 'Runs off', '1997', 'DEC', 'First', '1998', 'MAR', 'First'),"
            "        ('0013-002', 20, 'abc', 'Garbled', '', '', '', '', '', '')");
    // Opening the case draws the inserted rows.
    ASSERT_TRUE(openCase("0013-002"));
    // The backwards event is drawn from its smaller index to its larger one, with its stored
    // EIndex "4" as the caption.
    for (int k = 4; k <= 9; ++k) EXPECT_EQ(cell("lblLan", k).back, SavedBlue) << k;
    EXPECT_EQ(cell("lblLan", 4).caption, "4");
    for (int k = 70; k <= 72; ++k) EXPECT_EQ(cell("lblLan", k).caption, "80") << k;
    // The cue sits at the stored SIndex, cell 9, even though the drawing starts at cell 4.
    EXPECT_TRUE(cell("lblLanPre1", 9).visible);
    // One report for the garbled row, and nothing else.
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().shown[0].title, "Error-dispLanTimeLine!");

    // The backwards event opens from its cells and can be put right.
    clickCell("lblLan", 6);
    EXPECT_EQ(f().text("txtLan", 0), "Backwards");
    // FEB First gives cell 4 and MAR Last gives cell 9, which puts the event in the right order.
    type("cboMonth", "FEB", 0);
    type("cbo3rd", "First", 0);
    type("cboMonth1", "MAR", 0);
    type("cbo3rd1", "Last", 0);
    clickButton("cmdOK", 0);
    EXPECT_EQ(eventField("SIndex || '-' || EIndex", "Backwards"), "4-9");
}

} // namespace
