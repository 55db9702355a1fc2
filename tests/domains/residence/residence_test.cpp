// Residences through the real window: mark cells on either row, type the address, press OK, read
// the row back and look at the two rows, their caption lines and the cue rows.
#include "support/domain_fixture.h"

#include "shell/state/case_state.h"
#include "shell/calendar/cell_colours.h"

using vt::DomainTest;
using namespace vs::CellColour;
using vs::seasonColour;

namespace {

struct Address {
    QString address, city, state, zip, note;
};

class Residence : public DomainTest {
protected:
    Residence() : DomainTest(1, "tblAddress", "picRes") {}
    // Marks start..end on `row`, types the address and presses OK.
    void addResidence(const QString& row, int start, int end, const Address& a)
    {
        clickCell(row, start);
        clickCell(row, end);
        type("txtRes", a.address, 0);
        type("txtRes", a.city, 1);
        type("txtRes", a.state, 2);
        type("txtRes", a.zip, 3);
        type("txtRes", a.note, 4);
        clickButton("cmdOK", 1);
    }

    // The caption line element at a start cell: width, height and top in twips, and its text.
    void expectCaption(const QString& row, int k, int width, int height, int top, const QString& text)
    {
        const vp::Cell& c = cell(row, k);
        EXPECT_TRUE(c.visible) << row.toStdString() << " " << k;
        EXPECT_EQ(c.twips.width(), width) << row.toStdString() << " " << k;
        EXPECT_EQ(c.twips.height(), height) << row.toStdString() << " " << k;
        EXPECT_EQ(c.twips.top(), top) << row.toStdString() << " " << k;
        EXPECT_EQ(c.caption, text) << row.toStdString() << " " << k;
    }
    // The cue cells of tabs 2 to 6: visible exactly at `starts`, with their address lines.
    void expectCues(const std::map<int, QString>& starts)
    {
        for (int tab = 2; tab <= 6; ++tab) {
            const QString cue = "lblAddPre" + QString::number(tab);
            for (int k = 1; k <= 72; ++k) {
                const auto it = starts.find(k);
                EXPECT_EQ(cell(cue, k).visible, it != starts.end()) << cue.toStdString() << " " << k;
                if (it != starts.end()) {
                    EXPECT_EQ(cell(cue, k).caption, it->second) << cue.toStdString() << " " << k;
                }
            }
        }
    }
};

const Address kMill{"20 Mill Lane", "York", "NY", "10001", ""};
const Address kElm{"12 Elm St", "Leeds", "WY", "82001", "first home"};
const Address kPark{"5 Park Rd", "Austin", "TX", "78701", ""};
const Address kQuay{"1 Quay", "Hull", "MA", "01001", ""};

TEST_F(Residence, ResidencesAreDealtToTheRowsByStartOrder)
{
    // Marked out of start order and on either row.
    addResidence("lblAddT", 20, 25, kMill);
    EXPECT_FALSE(panelOpen());
    addResidence("lblAddB", 4, 13, kElm);
    addResidence("lblAddB", 40, 58, kPark);
    ASSERT_EQ(rows(), 3);
    EXPECT_EQ(field("SampleID || '|' || SIndex || '|' || EIndex || '|' || typeof(EIndex)", "City='Leeds'"),
              "0013-002|4|13|text");
    EXPECT_EQ(field("Address || '|' || City || '|' || State || '|' || Zip || '|' || Note", "City='Leeds'"),
              "12 Elm St|Leeds|WY|82001|first home");
    EXPECT_EQ(field("cSDate || '|' || cEDate", "City='Leeds'"), "1996-02-01|1996-05-01");
    EXPECT_EQ(field("SYear || SMonth || SBy3rd || '|' || EYear || EMonth || Eby3rd", "City='York'"),
              "1996JULMiddle|1996SEPFirst");
    EXPECT_EQ(field("DD || '|' || WW || '|' || MM || '|' || YY", "City='York'"), "0.0|0.0|0.0|0.0");

    // Start order 4, 20, 40: top, bottom, top.
    const QString elm = "12 Elm St, Leeds, WY 82001";
    const QString mill = "20 Mill Lane, York, NY 10001";
    const QString park = "5 Park Rd, Austin, TX 78701";
    expectSaved("lblAddT", 4, 13, "13");
    expectSaved("lblAddT", 40, 58, "58");
    expectEmpty("lblAddT", {3, 14, 20, 25, 39, 59});
    expectSaved("lblAddB", 20, 25, "25");
    expectEmpty("lblAddB", {4, 13, 19, 26, 40, 58});
    // 10 cells: 1650 twips, short enough to keep the designed height 400 and top 60.
    expectCaption("lblAddTCap", 4, 1650, 400, 60, elm);
    expectCaption("lblAddBCap", 20, 990, 405, 1110, mill);
    // 19 cells: the line moves down close to its bar.
    expectCaption("lblAddTCap", 40, 19 * 165, 255, 240, park);
    EXPECT_FALSE(cell("lblAddBCap", 4).visible);
    expectCues({{4, elm}, {20, mill}, {40, park}});

    // One earlier than all moves every other residence to the other row.
    addResidence("lblAddT", 2, 3, kQuay);
    const QString quay = "1 Quay, Hull, MA 01001";
    expectSaved("lblAddT", 2, 3, "3");
    expectSaved("lblAddT", 20, 25, "25");
    expectEmpty("lblAddT", {4, 13, 40, 58});
    expectSaved("lblAddB", 4, 13, "13");
    expectSaved("lblAddB", 40, 58, "58");
    expectEmpty("lblAddB", {2, 3, 20, 25});
    expectCaption("lblAddTCap", 2, 330, 400, 60, quay);
    expectCaption("lblAddBCap", 4, 1650, 405, 1110, elm);
    expectCaption("lblAddTCap", 20, 990, 400, 60, mill);
    expectCaption("lblAddBCap", 40, 19 * 165, 405, 1110, park); // the bottom line never moves
    // Elements left behind keep their geometry but show nothing.
    expectCaption("lblAddTCap", 4, 1650, 400, 60, "");
    expectCaption("lblAddTCap", 40, 19 * 165, 255, 240, "");
    expectCues({{2, quay}, {4, elm}, {20, mill}, {40, park}});
}

TEST_F(Residence, AddressPartsAreStoredAndShownExactly)
{
    struct Case {
        int cell;
        Address typed;
        QString line;
    };
    const Case cases[] = {
        {3, {"1 Main St", "Leeds", "WY", "82001", ""}, "1 Main St, Leeds, WY 82001"},
        {6, {"1 Main St", "Leeds", "WY", "", ""}, "1 Main St, Leeds, WY"},
        {9, {"1 Main St", "Leeds", "", "", ""}, "1 Main St, Leeds,"},
        {12, {"", "Leeds", "WY", "82001", ""}, ", Leeds, WY 82001"},
        {15, {"", "", "", "", ""}, ", ,"},
        {18,
         {"  O'Hara \"Flat\"  ", " New York ", "NY", "10001 ", "He said \"don't\" -- 'twice'"},
         "O'Hara \"Flat\"  ,  New York , NY 10001"},
    };
    for (const Case& c : cases) addResidence("lblAddT", c.cell, c.cell, c.typed);
    ASSERT_EQ(rows(), 6);
    for (const Case& c : cases) {
        const QString where = "SIndex=" + QString::number(c.cell);
        EXPECT_EQ(field("Address", where), c.typed.address) << c.cell;
        EXPECT_EQ(field("City", where), c.typed.city) << c.cell;
        EXPECT_EQ(field("typeof(State) || typeof(Zip)", where), "texttext") << c.cell;
        EXPECT_EQ(field("Zip", where), c.typed.zip) << c.cell;
        EXPECT_EQ(cell("lblAddPre4", c.cell).caption, c.line) << c.cell;
    }
    // One-cell residences: captions one cell wide; the sixth in start order lies on the bottom row.
    expectCaption("lblAddTCap", 3, 165, 400, 60, cases[0].line);
    expectCaption("lblAddBCap", 18, 165, 405, 1110, cases[5].line);

    clickCell("lblAddB", 18);
    EXPECT_EQ(f().text("txtRes", 0), "  O'Hara \"Flat\"  ");
    EXPECT_EQ(f().text("txtRes", 1), " New York ");
    EXPECT_EQ(f().text("txtRes", 2), "NY");
    EXPECT_EQ(f().text("txtRes", 3), "10001 ");
    EXPECT_EQ(f().text("txtRes", 4), "He said \"don't\" -- 'twice'");
}

TEST_F(Residence, OpenedResidenceIsEditedCancelledAndDeleted)
{
    addResidence("lblAddT", 4, 13, kElm);
    addResidence("lblAddB", 10, 13, kMill); // ends in the same cell as the first
    ASSERT_EQ(rows(), 2);

    // Each opens by its own cells, and only its own cells turn yellow.
    clickCell("lblAddB", 11);
    EXPECT_TRUE(panelOpen());
    EXPECT_EQ(f().text("txtRes", 1), "York");
    EXPECT_EQ(f().text("txtYear", 1), "1996");
    EXPECT_EQ(f().text("cboMonth", 1), "APR");
    EXPECT_EQ(f().text("cbo3rd", 1), "First");
    EXPECT_EQ(f().text("cbo3rd1", 1), "First");
    EXPECT_EQ(f().text("txtDD", 1), "0");
    EXPECT_EQ(f().text("txtYY", 1), "0");
    for (int k = 10; k <= 13; ++k) EXPECT_EQ(cell("lblAddB", k).back, SelectYellow) << k;
    for (int k = 4; k <= 13; ++k) EXPECT_EQ(cell("lblAddT", k).back, SavedBlue) << k;
    clickButton("cmdCancel", 1);
    EXPECT_FALSE(panelOpen());
    expectSaved("lblAddB", 10, 13, "13");
    EXPECT_EQ(f().text("txtRes", 1), "");
    EXPECT_EQ(f().text("txtDD", 1), "");

    clickCell("lblAddT", 4);
    EXPECT_EQ(f().text("txtRes", 0), "12 Elm St");
    EXPECT_EQ(f().text("txtRes", 4), "first home");
    for (int k = 4; k <= 13; ++k) EXPECT_EQ(cell("lblAddT", k).back, SelectYellow) << k;
    EXPECT_EQ(cell("lblAddB", 10).back, SavedBlue);
    type("txtRes", "Bradford", 1);
    type("cboMonth1", "JUN", 1);
    clickButton("cmdOK", 1);
    ASSERT_EQ(rows(), 2);
    EXPECT_EQ(field("Address || '|' || City || '|' || EIndex", "SIndex=4"), "12 Elm St|Bradford|16");
    expectSaved("lblAddT", 4, 16, "16");

    // Deleting the first moves the other to the top row, and its cue cell goes.
    clickCell("lblAddT", 5);
    clickButton("cmdDelete", 1);
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(field("City", "1=1"), "York");
    EXPECT_FALSE(panelOpen());
    expectSaved("lblAddT", 10, 13, "13");
    expectEmpty("lblAddT", {4, 9, 14, 16});
    expectEmpty("lblAddB", {10, 13});
    expectCaption("lblAddTCap", 10, 4 * 165, 400, 60, "20 Mill Lane, York, NY 10001");
    EXPECT_EQ(cell("lblAddTCap", 4).caption, "");
    expectCues({{10, "20 Mill Lane, York, NY 10001"}});

    // A cell whose residence has gone from the table: the message, and the rows stay usable.
    db.exec("DELETE FROM tblAddress");
    clickCell("lblAddT", 11);
    ASSERT_FALSE(boxes().shown.empty());
    EXPECT_EQ(boxes().shown.back().text, "No record found for this case.");
    EXPECT_TRUE(f().get<vp::Picture>("picRes", 0)->enabledFlag());
    EXPECT_FALSE(f().get("picRes", 1)->isHidden());
    EXPECT_EQ(vs::cs().gRsResAdd->editMode(), vp::EditNone);
}

TEST_F(Residence, EndClickPaintsTheRangeAndTheBottomRowRepaintsItsEnd)
{
    addResidence("lblAddT", 4, 13, kElm); // top, key 13
    addResidence("lblAddT", 20, 25, kMill); // bottom, key 25

    struct Case {
        QString row;
        int start, end;
        QStringList yellow, red; // painted cells by their index
        vp::Colour endBack, endFore;
        QString other;
    };
    const Case cases[] = {
        {"lblAddB", 18, 22, {"18", "19"}, {"20", "21"}, SelectYellow, ConflictRed, "lblAddT"},
        {"lblAddT", 2, 8, {"2", "3"}, {"4", "5", "6", "7"}, ConflictRed, ConflictRed, "lblAddB"},
    };
    for (const Case& c : cases) {
        clickCell(c.row, c.start);
        clickCell(c.row, c.end);
        EXPECT_TRUE(panelOpen());
        EXPECT_EQ(vs::cs().gRsResAdd->editMode(), vp::EditAdd);
        for (const QString& k : c.yellow) EXPECT_EQ(cell(c.row, k.toInt()).back, SelectYellow) << k.toStdString();
        for (const QString& k : c.red) {
            EXPECT_EQ(cell(c.row, k.toInt()).back, ConflictRed) << k.toStdString();
            EXPECT_EQ(cell(c.row, k.toInt()).fore, ConflictRed) << k.toStdString();
        }
        EXPECT_EQ(cell(c.row, c.end).back, c.endBack);
        EXPECT_EQ(cell(c.row, c.end).fore, c.endFore);
        EXPECT_EQ(cell(c.row, c.end + 1).back, SavedBlue); // beyond the range: untouched
        for (int k = c.start; k <= c.end; ++k) EXPECT_NE(cell(c.other, k).back, SelectYellow) << k;
        clickButton("cmdCancel", 1);
        EXPECT_EQ(rows(), 2);
    }
}

TEST_F(Residence, EachRowKeepsItsOwnPendingStart)
{
    addResidence("lblAddT", 4, 13, kElm);
    clickCell("lblAddB", 30); // a start on the bottom row
    EXPECT_EQ(cell("lblAddB", 30).back, SelectYellow);
    EXPECT_EQ(f().text("cboMonth", 1), "OCT");
    EXPECT_EQ(f().text("cbo3rd", 1), "Last");

    // Opening and cancelling a residence on the top row leaves that start alone.
    clickCell("lblAddT", 6);
    EXPECT_TRUE(panelOpen());
    clickButton("cmdCancel", 1);
    expectSaved("lblAddT", 4, 13, "13");
    EXPECT_EQ(cell("lblAddB", 30).back, SelectYellow);

    // A start on the top row does not end the bottom one either.
    clickCell("lblAddT", 40);
    EXPECT_EQ(cell("lblAddB", 30).back, SelectYellow);
    EXPECT_EQ(f().text("cboMonth", 1), "FEB");
    EXPECT_FALSE(panelOpen());

    // The bottom row's next click ends its own start: 30..33, and the start fields are its own
    // again, so the panel holds the period the cells show.
    clickCell("lblAddB", 33);
    EXPECT_TRUE(panelOpen());
    for (int k = 30; k <= 33; ++k) EXPECT_EQ(cell("lblAddB", k).back, SelectYellow) << k;
    EXPECT_EQ(cell("lblAddT", 40).back, SelectYellow);
    EXPECT_EQ(f().text("txtYear1", 1), "1996");
    EXPECT_EQ(f().text("cboMonth1", 1), "NOV");
    EXPECT_EQ(f().text("cbo3rd1", 1), "Last");
    EXPECT_EQ(f().text("txtYear", 1), "1996");
    EXPECT_EQ(f().text("cboMonth", 1), "OCT");
    EXPECT_EQ(f().text("cbo3rd", 1), "Last");

    // Cancel redraws the rows; the top row's start is gone with its yellow cell.
    clickButton("cmdCancel", 1);
    EXPECT_EQ(cell("lblAddT", 40).back, seasonColour(40));
    clickCell("lblAddT", 50);
    EXPECT_FALSE(panelOpen());
    EXPECT_EQ(cell("lblAddT", 50).back, SelectYellow);
    EXPECT_EQ(cell("lblAddT", 45).back, seasonColour(45));
}

TEST_F(Residence, LeavingTheTabSavesOnlyWithStartYearAndCity)
{
    struct Case {
        QString year, city;
        bool stored;
    };
    const Case cases[] = {{"1996", "", false}, {"", "Leeds", false}, {"1996", " ", true}, {"1996", "Leeds", true}};
    int expected = 0;
    for (const Case& c : cases) {
        clickCell("lblAddT", 30);
        clickCell("lblAddT", 31);
        type("txtYear", c.year, 1);
        type("txtRes", c.city, 1);
        selectTab(2);
        if (c.stored) ++expected;
        EXPECT_EQ(rows(), expected) << c.year.toStdString() << "/" << c.city.toStdString();
        EXPECT_TRUE(f().get<vp::Picture>("picRes", 0)->enabledFlag());
        EXPECT_EQ(vs::cs().gRsResAdd->editMode(), vp::EditNone);
        if (c.stored) {
            db.exec("DELETE FROM tblAddress");
            --expected;
        }
        selectTab(1);
    }
    EXPECT_TRUE(boxes().shown.empty());
}

TEST_F(Residence, StoredRowsOkCannotMakeAreDrawnWithoutHarm)
{
    // Written by hand, as a damaged or foreign database might hold them.
    db.exec("INSERT INTO tblAddress (SampleID, SYear, Address, City, State, Zip, SIndex, EIndex) VALUES "
            "('0013-002', '1996', NULL, 'Leeds', NULL, NULL, 5, '22')," // 18 cells, Null parts
            "('0013-002', '1996', 'a', 'b', 'c', 'd', 10, '9')," // end one before start
            "('0013-002', '1996', 'e', 'f', 'g', 'h', 30, '48')," // 19 cells
            "('0013-002', '1996', 'i', 'j', 'k', 'l', 50, '45')," // end well before start
            "('0013-002', '1996', 'm', 'n', 'o', 'p', NULL, '12')," // no start
            "('0013-002', '1996', 'q', 'r', 's', 't', 80, '90')," // off the calendar
            "('0099-999', '1996', 'x', 'y', 'z', 'w', 60, '61')"); // another case
    selectTab(2);
    const size_t before = boxes().shown.size();
    selectTab(1);

    // One message for both unreadable rows, naming the table and the rows.
    ASSERT_EQ(boxes().shown.size(), before + 1);
    EXPECT_EQ(boxes().shown[before].title, "Error-dispResAddTimeLine!");
    EXPECT_EQ(boxes().shown[before].text,
              "tblAddress: 2 rows have a start or end that is not a calendar cell and are not "
              "drawn: start empty, end 12; start 80, end 90.");

    expectSaved("lblAddT", 5, 22, "22");
    expectCaption("lblAddTCap", 5, 18 * 165, 400, 60, ", Leeds,");
    expectSaved("lblAddT", 30, 48, "48");
    expectCaption("lblAddTCap", 30, 19 * 165, 255, 240, "e, f, g h");
    // Stored end first: drawn from the earlier cell, with its caption over the drawn span.
    expectSaved("lblAddB", 9, 10, "9");
    expectCaption("lblAddBCap", 9, 2 * 165, 405, 1110, "a, b, c d");
    expectSaved("lblAddB", 45, 50, "45");
    expectCaption("lblAddBCap", 45, 6 * 165, 405, 1110, "i, j, k l");
    expectEmpty("lblAddT", {60, 61, 72});
    expectEmpty("lblAddB", {60, 61, 72});
    expectCues({{5, ", Leeds,"}, {10, "a, b, c d"}, {30, "e, f, g h"}, {50, "i, j, k l"}});

    // A cell opens the residence it shows, also one stored end first, and paints all its cells.
    clickCell("lblAddB", 10);
    EXPECT_TRUE(panelOpen());
    EXPECT_EQ(f().text("txtRes", 0), "a");
    EXPECT_EQ(f().text("txtYear", 1), "1996");
    EXPECT_EQ(f().text("txtDD", 1), ""); // Null: left as the clearing left it
    EXPECT_EQ(cell("lblAddB", 9).back, SelectYellow);
    EXPECT_EQ(cell("lblAddB", 10).back, SelectYellow);
    EXPECT_EQ(cell("lblAddT", 9).back, SavedBlue);
}

} // namespace
