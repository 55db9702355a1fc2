#include "shell/records/domain_defaults.h"

#include "shell/window/main_window.h"
#include "shell/drawing/cell_drawing.h"
#include "shell/marking/period_rule.h"
#include "platform/action.h"
#include "platform/report.h"
#include "shell/layout/control_names.h"

namespace vs {

namespace {

bool filled(const vp::ControlName& name, int index) { return !ui().text(name, index).isEmpty(); }

// The leave test: a start year, and the tab's own box (the event, the city) where it has one.
bool leaveTestHolds(const Domain& d)
{
    if (!filled(ctl::txtYear, tabIndex(d.tab))) return false;
    return d.leaveBox.isEmpty() || filled(d.leaveBox, d.leaveBoxIndex);
}

// --- The tab's rows: a tab without rows clears and draws nothing.
void defaultClearRows(Domain& d)
{
    if (!d.clearRows) d.clearRows = [] {};
}

void defaultDrawRows(Domain& d)
{
    if (!d.drawRows) d.drawRows = [] {};
}

// --- New: a plain pending row with the case's identifier.
void defaultBeginNew(Domain& d)
{
    if (!d.beginNew) d.beginNew = [tab = d.tab] { beginPendingRow(domain(tab)); };
}

// --- A choice in a type list: a tab without one begins nothing.
void defaultBeginFromList(Domain& d)
{
    if (!d.beginFromList) d.beginFromList = [](int) {};
}

// --- Entering the tab: the rows drawn afresh.
void defaultEnter(Domain& d)
{
    if (!d.enter) d.enter = [tab = d.tab] { drawTabAfresh(tab); };
}

// --- Another case opened while the tab is shown: the panel emptied and restored.
void defaultReset(Domain& d)
{
    if (d.reset) return;
    d.reset = [tab = d.tab] {
        clearDomainEntry(domain(tab));
        restorePanels(tab);
    };
}

// --- Leaving the tab: the pending row settled.
void defaultSettle(Domain& d)
{
    if (!d.settle) d.settle = [tab = d.tab] { return settlePending(tab); };
}

// --- Typed work besides a pending row: none, and what the tab keeps unsaved is what it holds typed.
void defaultHoldsUnsaved(Domain& d)
{
    if (!d.holdsUnsaved) d.holdsUnsaved = [] { return false; };
}

void defaultHoldsTyped(Domain& d)
{
    if (!d.holdsTyped) d.holdsTyped = d.holdsUnsaved;
}

// --- Cancel of an opened record: its cells turn back to saved blue.
void defaultTurnBack(Domain& d)
{
    if (!d.turnBack) d.turnBack = turnBackToBlue;
}

// --- Opening a record: looked for among the table's rows of the open case, any record with the
// key matches, highlighted on the bound rows, nothing more after.
void defaultCaseQuery(Domain& d)
{
    if (!d.caseQuery) d.caseQuery = [table = d.table] { return caseRows(table); };
}

void defaultMatches(Domain& d)
{
    if (!d.matches) d.matches = [](const vp::Recordset&) { return true; };
}

void defaultOpenedRows(Domain& d)
{
    if (!d.openedRows) d.openedRows = [names = rowNames(d)] { return names; };
}

void defaultAfterOpen(Domain& d)
{
    if (!d.afterOpen) d.afterOpen = [] {};
}

// --- Marking: nothing of the tab's own before a click, before the row is added or after a cell
// is painted; the new row holds only the case's identifier; a range turns an empty cell yellow
// and a captioned one red.
void defaultMarkRules(MarkRules& r)
{
    if (!r.beforeClick) r.beforeClick = [](const MarkRow&) {};
    if (!r.beforeAdd) r.beforeAdd = [](const MarkRow&) { return 0; };
    if (!r.fillNewRow) r.fillNewRow = [](const MarkRow&, vp::Recordset&, int) {};
    if (!r.paintStart) r.paintStart = [](const MarkRow&, vp::CellRow&, int) {};
    if (!r.paintRange) r.paintRange = paintRangeCell;
    if (!r.afterRangeCell) r.afterRangeCell = [](const MarkRow&, vp::CellRow&, int) {};
}

} // namespace

void fillDefaults(Domain& d)
{
    defaultClearRows(d);
    defaultDrawRows(d);
    defaultBeginNew(d);
    defaultBeginFromList(d);
    defaultEnter(d);
    defaultReset(d);
    defaultSettle(d);
    defaultHoldsUnsaved(d);
    defaultHoldsTyped(d);
    defaultTurnBack(d);
    defaultCaseQuery(d);
    defaultMatches(d);
    defaultOpenedRows(d);
    defaultAfterOpen(d);
    defaultMarkRules(d.rules);
}

void drawTabAfresh(DomainTab tab)
{
    // An entry kept open after a failed save is shown as it was left, not drawn over.
    if (pendingOn(tab)) return;
    // The draw clears the rows only once the file let it read them again: a refused read leaves
    // the calendar as it was drawn, never empty over stored periods.
    domain(tab).drawRows();
}

namespace {

// The entry a leave would store, read once: none when nothing is pending or the leave test
// cancels it (such an entry is not checked: it is dropped, as it always was).
std::optional<PeriodEntry> entryToStore(const Domain& d)
{
    if (!pendingOn(d) || !leaveTestHolds(d)) return std::nullopt;
    return readPeriod(tabIndex(d.tab), d.withDuration);
}

} // namespace

bool entryAccepted(DomainTab tab)
{
    if (!caseOpen() || !hasDomain(tab)) return true;
    const std::optional<PeriodEntry> entry = entryToStore(domain(tab));
    return !entry || periodAccepted(*entry, "Error-SSTab1_Click!");
}

bool settlePending(DomainTab tab)
{
    if (!caseOpen() || !hasDomain(tab)) return true;
    const Domain& d = domain(tab);
    QString errText;
    const QString title = "Error-SSTab1_Click!";
    bool failed = false;
    const std::optional<PeriodEntry> entry = entryToStore(d);
    // An entry OK would refuse is never stored by leaving: it stays pending, the panel open.
    if (entry && !periodAccepted(*entry, title)) return false;
    vp::reportStep(title, errText, [&] {
        if (!pendingOn(d)) return;
        if (entry)
            failed = !saveDomainRecord(d, *entry);
        else
            slotOf(d)->cancelUpdate();
    });
    // A save that failed (it was reported) keeps its row pending and the panel open with
    // everything typed, to be put right when the interviewer comes back.
    if (failed) return false;
    vp::reportStep(title, errText, [&] { restorePanels(d); });
    return true;
}

} // namespace vs
