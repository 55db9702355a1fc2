/*
 * Checks how the date fields of the tabbed main window are filled, cleared and listed.
 * dispStartDate and dispEndDate take a cell index from the shared case state (gStartIdx or
 * gEndIdx) and turn it into year, month and third on whichever tab is shown. Some cells first ask
 * a yes/no question, which the scripted message service answers. clrDateEntry empties only those
 * fields on the shown tab. Each test gets a fresh fixture that resets the case state and loads the
 * combo lists before the window is used. Helpers read fields back through the window's by-name
 * form.
 */
#include "shell/state/case_state.h"
#include "shell/marking/date_fields.h"
#include "shell/window/main_window.h"
#include "support/scripted.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using vp::MsgAnswer;

class DateFields : public ::testing::Test {
protected:
    // Case state is reset and the lists loaded before any test touches the window, since the list
    // and clearing tests expect the loaded items with nothing selected.
    DateFields()
    {
        vs::resetCaseState();
        vs::LoadComboBox();
        w_.SSTab1().setEnabled(true);
    }

    vp::ByName f() { return w_.form(); }
    // Returns year, month and third of the start on tab t in the same order as CellCase::fields,
    // so the two compare directly; end does the same for the fields suffixed 1.
    QStringList start(int t) { return {f().text("txtYear", t), f().text("cboMonth", t), f().text("cbo3rd", t)}; }
    QStringList end(int t) { return {f().text("txtYear1", t), f().text("cboMonth1", t), f().text("cbo3rd1", t)}; }
    // Collects every item text of the named combo list on the given tab index in list order,
    // regardless of which item is selected.
    QStringList items(const QString& name, int index)
    {
        auto* c = f().get<vp::ComboList>(name, index);
        QStringList out;
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        return out;
    }

    vt::ScriptedServices services_;
    vs::MainWindow w_;
};

// One call of dispStartDate or dispEndDate: the tab shown, which end the cell index goes to, and
// the index itself.
struct CellCase {
    int tab;
    bool isEnd;
    int cell;
    std::optional<MsgAnswer> answer; // the question expected, and its answer
    QStringList fields; // year, month, third afterwards
};

TEST_F(DateFields, FillsYearMonthAndThirdOfTheTabShownFromACell)
{
    const QString pre = "Is this a pre-1996 event?";
    const QString post = "Is this a post-1997/current event?";
    // Cells 1 to 36 map to 1996 and 37 to 72 to 1997, three cells per month in First, Middle, Last
    // order: cell 17 is 1996 JUN Middle, and cell 71 is the 35th of 1997, DEC Middle. Only start
    // cell 1 and end cell 72 ask a question; Yes writes year P and No the calendar year. Start
    // cell 0 is expected to give 1997 DEC Last without a question.
    const CellCase cases[] = {
        {0, false, 1, MsgAnswer::Yes, {"P", "JAN", "First"}},    {1, false, 1, MsgAnswer::No, {"1996", "JAN", "First"}},
        {2, true, 72, MsgAnswer::Yes, {"P", "DEC", "Last"}},     {3, true, 72, MsgAnswer::No, {"1997", "DEC", "Last"}},
        {4, true, 1, std::nullopt, {"1996", "JAN", "First"}},    {5, false, 72, std::nullopt, {"1997", "DEC", "Last"}},
        {6, false, 36, std::nullopt, {"1996", "DEC", "Last"}},   {0, false, 37, std::nullopt, {"1997", "JAN", "First"}},
        {1, false, 17, std::nullopt, {"1996", "JUN", "Middle"}}, {2, true, 53, std::nullopt, {"1997", "JUN", "Middle"}},
        {3, true, 36, std::nullopt, {"1996", "DEC", "Last"}},    {4, false, 0, std::nullopt, {"1997", "DEC", "Last"}},
        {5, false, 73, std::nullopt, {"1997", "DEC", "Last"}},   {6, true, 71, std::nullopt, {"1997", "DEC", "Middle"}},
    };
    // All cases share one window, so fields written by an earlier case stay in place for later
    // cases on the same tab.
    for (const CellCase& c : cases) {
        SCOPED_TRACE(QString("tab %1 %2 cell %3").arg(c.tab).arg(c.isEnd ? "end" : "start").arg(c.cell).toStdString());
        // Something on the other side and on the neighbouring tab that must not change.
        const int other = (c.tab + 1) % 7;
        f().setText("txtYear", "1995", other);
        f().setText("txtDay", "9", c.tab);
        f().setText("txtDay1", "8", c.tab);
        f().setText(c.isEnd ? "txtYear" : "txtYear1", "1990", c.tab);
        w_.SSTab1().setTab(c.tab);
        // Boxes from earlier cases are cleared so that the count checked below belongs to this
        // case alone.
        services_.boxes().shown.clear();
        if (c.answer) services_.boxes().answers.push_back(*c.answer);

        if (c.isEnd) {
            // Each end has its own index in the case state and its own display function; the cell
            // number is narrowed to qint16 to match the field.
            vs::cs().gEndIdx = qint16(c.cell);
            vs::dispEndDate();
        } else {
            vs::cs().gStartIdx = qint16(c.cell);
            vs::dispStartDate();
        }

        EXPECT_EQ(c.isEnd ? end(c.tab) : start(c.tab), c.fields);
        if (c.answer) {
            ASSERT_EQ(services_.boxes().shown.size(), 1u);
            const vt::ShownBox& box = services_.boxes().shown[0];
            // A start question asks about a pre-1996 event and an end question about a post-1997
            // one, matching the P year that Yes writes on each side.
            EXPECT_EQ(box.text, c.isEnd ? post : pre);
            EXPECT_EQ(box.title, "Vestorin");
            EXPECT_EQ(box.buttons, vp::MsgButtons::YesNo);
            EXPECT_EQ(box.icon, vp::MsgIcon::None);
        } else {
            EXPECT_TRUE(services_.boxes().shown.empty());
        }
        EXPECT_EQ(f().text("txtDay", c.tab), "9");
        EXPECT_EQ(f().text("txtDay1", c.tab), "8");
        EXPECT_EQ(f().text(c.isEnd ? "txtYear" : "txtYear1", c.tab), "1990");
        EXPECT_EQ(f().text("txtYear", other), "1995");
    }
}

// End cells 0 and 73 lie outside 1 to 72. The year becomes 1997, the month and third set
// beforehand on tab 3 remain, and no question is shown.
TEST_F(DateFields, AnEndOffTheCalendarWritesOnlyTheYear)
{
    for (int cell : {0, 73}) {
        w_.SSTab1().setTab(3);
        f().setText("txtYear1", "1996", 3);
        f().setText("cboMonth1", "MAR", 3);
        f().setText("cbo3rd1", "Middle", 3);
        vs::cs().gEndIdx = qint16(cell);
        vs::dispEndDate();
        EXPECT_EQ(end(3), (QStringList{"1997", "MAR", "Middle"})) << cell;
    }
    EXPECT_TRUE(services_.boxes().shown.empty());
}

// Records what the start year box shows while the question is open.
class PeekingBoxes : public vp::MessageBoxes {
public:
    // Reads the start year of tab 2 at the moment the question is shown and answers No, so the
    // test sees what was written before asking.
    vp::MsgAnswer show(const QString&, const QString&, vp::MsgButtons, vp::MsgIcon) override
    {
        yearWhileAsked = vs::ui().byName().text("txtYear", 2);
        return vp::MsgAnswer::No;
    }
    QString yearWhileAsked;
};

TEST_F(DateFields, TheYearShowsBeforeTheQuestionIsAsked)
{
    w_.SSTab1().setTab(2);
    f().setText("txtYear", "P", 2);
    auto boxes = std::make_unique<PeekingBoxes>();
    PeekingBoxes* peek = boxes.get();
    // setMessages installs the peeking service and returns the one it replaced, which is put back
    // afterwards so later steps use the scripted boxes again.
    auto old = vp::setMessages(std::move(boxes));
    vs::cs().gStartIdx = 1;
    vs::dispStartDate();
    const QString seen = peek->yearWhileAsked; // read before restoring the old service frees it
    vp::setMessages(std::move(old));
    // Start cell 1 has already replaced the typed P with 1996 by the time the question appears.
    EXPECT_EQ(seen, "1996");
}

TEST_F(DateFields, ClearingEmptiesTheDateFieldsOnlyAndOnlyOnTheTabShown)
{
    // Tabs 2 and 3 get the same date fields, so a clear on tab 3 can be told apart from one that
    // also reaches tab 2.
    for (int t : {2, 3}) {
        f().setText("txtYear", "1997", t);
        f().setText("cboMonth", "MAY", t);
        f().setText("cbo3rd", "Last", t);
        f().setText("txtDay", "23", t);
        f().setText("txtYear1", "P", t);
        f().setText("cboMonth1", "OCT", t);
        f().setText("cbo3rd1", "Middle", t);
        f().setText("txtDay1", "14", t);
        f().setText("txtDD", "1", t);
        f().setText("txtWW", "2", t);
        f().setText("txtMM", "3", t);
        f().setText("txtYY", "4", t);
        // Marker values come from each tab's own list: tab 2 offers B D N O X, tab 3 only X and P.
        f().setText("cboSMarker", t == 2 ? "N" : "X", t);
        f().setText("cboEMarker", t == 2 ? "O" : "P", t);
    }
    f().setText("cboEmp", "Wage", 0);
    f().setText("cboEmp", "Month", 1);
    f().setText("cboEmp", "Day", 2);
    w_.SSTab1().setTab(3);

    // Clearing leaves years and days empty but sets months to JAN and thirds to First rather than
    // no selection. Durations, markers and the cboEmp lists on tabs 0 to 2 are kept.
    vs::clrDateEntry();

    EXPECT_EQ(start(3), (QStringList{"", "JAN", "First"}));
    EXPECT_EQ(end(3), (QStringList{"", "JAN", "First"}));
    EXPECT_EQ(f().text("txtDay", 3), "");
    EXPECT_EQ(f().text("txtDay1", 3), "");
    const QStringList kept = {f().text("txtDD", 3),  f().text("txtWW", 3),      f().text("txtMM", 3),
                              f().text("txtYY", 3),  f().text("cboSMarker", 3), f().text("cboEMarker", 3),
                              f().text("cboEmp", 0), f().text("cboEmp", 1),     f().text("cboEmp", 2)};
    EXPECT_EQ(kept, (QStringList{"1", "2", "3", "4", "X", "P", "Wage", "Month", "Day"}));
    EXPECT_EQ(start(2), (QStringList{"1997", "MAY", "Last"}));
    EXPECT_EQ(f().text("txtDay1", 2), "14");
}

TEST_F(DateFields, ListsHoldTheirItemsInOrderWithNothingSelected)
{
    const QStringList months = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    const QStringList thirds = {"First", "Middle", "Last"};
    struct Expected {
        QString name;
        int index;
        QStringList items;
    };
    std::vector<Expected> lists;
    // Tabs 0 to 6 each carry both ends' month and third lists. Markers exist only on tabs 2 and 3
    // and cboEmp only on tabs 0 to 2, each with its own items.
    for (int k = 0; k <= 6; ++k) {
        lists.push_back({"cboMonth", k, months});
        lists.push_back({"cboMonth1", k, months});
        lists.push_back({"cbo3rd", k, thirds});
        lists.push_back({"cbo3rd1", k, thirds});
    }
    lists.push_back({"cboSMarker", 2, {"B", "D", "N", "O", "X"}});
    lists.push_back({"cboEMarker", 2, {"B", "D", "N", "O", "X"}});
    lists.push_back({"cboSMarker", 3, {"X", "P"}});
    lists.push_back({"cboEMarker", 3, {"X", "P"}});
    lists.push_back({"cboEmp", 0, {"Salary", "Wage", "Other"}});
    lists.push_back({"cboEmp", 1, {"Hour", "Week", "Month", "Year"}});
    lists.push_back({"cboEmp", 2, {"Day", "Week", "Month", "Year"}});

    for (const Expected& e : lists) {
        SCOPED_TRACE(vp::controlName(e.name, e.index).toStdString());
        EXPECT_EQ(items(e.name, e.index), e.items);
        EXPECT_EQ(f().text(e.name, e.index), "");
        // An index of -1 confirms that LoadComboBox fills the lists without selecting any item,
        // which is why the text reads empty.
        EXPECT_EQ(f().get<vp::ComboList>(e.name, e.index)->currentIndex(), -1);
    }
}

} // namespace
