/*
 * Turns calendar cell indexes into the year, month and third texts of the date fields on the tab
 * shown. It also checks and copies those fields and fills the main window's drop-down lists. Cells
 * run 1 to 72, with 36 a year and three a month. The start and end indexes come from the shared
 * case state (gStartIdx, gEndIdx). Each call reads the shown tab from SSTab1 and uses it as the
 * element of every date control it touches. LoadComboBox registers its fills with whenMade, so
 * lists on pages built later still get their items.
 */
#include "shell/marking/date_fields.h"

#include "shell/layout/domain_tab.h"
#include "shell/state/case_state.h"
#include "shell/window/main_window.h"
#include "platform/services.h"
#include "shell/layout/control_names.h"

namespace vs {

const QStringList& monthItems()
{
    static const QStringList items = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                      "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    return items;
}

const QStringList& thirdItems()
{
    static const QStringList items = {"First", "Middle", "Last"};
    return items;
}

namespace {

// The routines serve whichever tab's row was clicked, which is always the tab shown.
int shownTab() { return frmMain().SSTab1().tab(); }

// Only cells 1 to 36 are 1996; every other value, including 0 and negatives, gives "1997".
QString yearOf(int cell) { return cell >= 1 && cell <= 36 ? "1996" : "1997"; }

// Any index off the calendar lands on its last cell: December, last third.
QString monthOf(int cell)
{
    if (cell < 1 || cell > 72) return monthItems().last();
    // Cell 40: (39 % 36) / 3 = 1, so "FEB" (of 1997); cell 72: 35 / 3 = 11, so "DEC".
    return monthItems().at(((cell - 1) % 36) / 3);
}

QString thirdOf(int cell)
{
    if (cell < 1 || cell > 72) return thirdItems().last();
    // Cell 40: 39 % 3 = 0, so "First"; cell 72: 71 % 3 = 2, so "Last".
    return thirdItems().at((cell - 1) % 3);
}

bool askYes(const QString& question)
{
    return vp::msgBox(question, vp::MsgButtons::YesNo, vp::MsgIcon::None) == vp::MsgAnswer::Yes;
}

vp::ComboList* list(const vp::Control<vp::ComboList>& name) { return ui().get(name, shownTab()); }

void append(const vp::Control<vp::ComboList>& name, int index, const QStringList& items)
{
    // The fill runs when that element is made, which may be after this call, so the name, index
    // and items are captured by value.
    ui().whenMade(name, index, [name, index, items] {
        auto* c = ui().get(name, index);
        for (const QString& item : items) c->addItemText(item);
    });
}

} // namespace

void dispStartDate()
{
    const int i = cs().gStartIdx;
    vp::Form& f = ui();
    // The year shows before the question is asked.
    f.setText(ctl::txtYear, yearOf(i), shownTab());
    // Only cell 1 asks, and a Yes overwrites the year already written.
    if (i == 1 && askYes("Is this a pre-1996 event?")) f.setText(ctl::txtYear, "P", shownTab());
    f.setText(ctl::cboMonth, monthOf(i), shownTab());
    f.setText(ctl::cbo3rd, thirdOf(i), shownTab());
}

bool startFieldsShow(int cell)
{
    const vp::Form& f = ui();
    const int k = shownTab();
    const QString year = f.text(ctl::txtYear, k);
    // "P" matches only on cell 1, the one start cell where dispStartDate can write it.
    const bool yearShown = year == yearOf(cell) || (cell == 1 && year == "P");
    return yearShown && f.text(ctl::cboMonth, k) == monthOf(cell) && f.text(ctl::cbo3rd, k) == thirdOf(cell) &&
        f.text(ctl::txtDay, k).isEmpty();
}

void copyStartToEnd()
{
    vp::Form& f = ui();
    const int k = shownTab();
    f.setText(ctl::txtYear1, f.text(ctl::txtYear, k), k);
    f.setText(ctl::cboMonth1, f.text(ctl::cboMonth, k), k);
    f.setText(ctl::cbo3rd1, f.text(ctl::cbo3rd, k), k);
    f.setText(ctl::txtDay1, f.text(ctl::txtDay, k), k);
}

void dispEndDate()
{
    const int i = cs().gEndIdx;
    vp::Form& f = ui();
    f.setText(ctl::txtYear1, yearOf(i), shownTab());
    // Cell 72 is handled apart so it can ask about a later end; it then writes the same "DEC" and
    // "Last" that monthOf and thirdOf would give.
    if (i >= 1 && i <= 71) {
        f.setText(ctl::cboMonth1, monthOf(i), shownTab());
        f.setText(ctl::cbo3rd1, thirdOf(i), shownTab());
    } else if (i == 72) {
        if (askYes("Is this a post-1997/current event?")) f.setText(ctl::txtYear1, "P", shownTab());
        f.setText(ctl::cboMonth1, "DEC", shownTab());
        f.setText(ctl::cbo3rd1, "Last", shownTab());
    }
}

void clrDateEntry()
{
    vp::Form& f = ui();
    f.setText(ctl::txtYear, QString(), shownTab());
    // List index 0 is the first item, "JAN" for the month and "First" for the third.
    list(ctl::cboMonth)->setListIndex(0);
    list(ctl::cbo3rd)->setListIndex(0);
    f.setText(ctl::txtDay, QString(), shownTab());
    f.setText(ctl::txtYear1, QString(), shownTab());
    list(ctl::cboMonth1)->setListIndex(0);
    list(ctl::cbo3rd1)->setListIndex(0);
    f.setText(ctl::txtDay1, QString(), shownTab());
}

void LoadComboBox()
{
    // Every domain tab gets its own four month and third lists, indexed by the tab.
    for (const DomainTab t : kAllTabs) {
        const int k = tabIndex(t);
        append(ctl::cbo3rd, k, thirdItems());
        append(ctl::cbo3rd1, k, thirdItems());
        append(ctl::cboMonth, k, monthItems());
        append(ctl::cboMonth1, k, monthItems());
    }
    // Marker lists exist only on the household and employment tabs, with the same items for start
    // and end.
    const QStringList household = {"B", "D", "N", "O", "X"};
    append(ctl::cboSMarker, tabIndex(DomainTab::Household), household);
    append(ctl::cboEMarker, tabIndex(DomainTab::Household), household);
    const QStringList job = {"X", "P"};
    append(ctl::cboSMarker, tabIndex(DomainTab::Employment), job);
    append(ctl::cboEMarker, tabIndex(DomainTab::Employment), job);
    // Elements 0, 1 and 2 are the Pay Type, Rate Per and Hours Per lists of the employment field
    // box.
    append(ctl::cboEmp, 0, {"Salary", "Wage", "Other"});
    append(ctl::cboEmp, 1, {"Hour", "Week", "Month", "Year"});
    append(ctl::cboEmp, 2, {"Day", "Week", "Month", "Year"});
}

} // namespace vs
