#pragma once
// A domain is one declaration: its tab, table and panel, its field table, the calendar rows it
// binds with their own values, its marking rules and hooks for what only it does. It is the one
// table of the seven tabs: New, OK, Cancel, Delete, tab switching, the case lookup and the clicks
// all find a tab's behaviour here. Registering it fills every hook it leaves empty with the
// shell's own handling (domain_defaults.cpp) and binds its rows; the shell derives the save, the
// fill, the panel clear and the record opening from it.
#include "shell/marking/pick_row.h"
#include "shell/records/field_table.h"
#include "shell/state/case_state.h"
#include "shell/layout/domain_tab.h"
#include "shell/layout/control_names.h"

#include <functional>
#include <optional>
#include <vector>

namespace vs {

using Proc = std::function<void()>;

struct PeriodEntry;

struct Domain {
    Domain() = default;
    // The tab's identity in one line; `stem` names its procedures in the error titles
    // ("Lan": "Error-savLan!", "Error-dispLanDataEntry!").
    Domain(DomainTab tab, vp::Control<vp::Picture> panel, QString table, RecordsetSlot CaseState::*slot,
           qint16 CaseState::*keySlot, const QString& stem)
        : tab(tab), panel(panel), table(std::move(table)), slot(slot), keySlot(keySlot),
          saveTitle("Error-sav" + stem + "!"), openTitle("Error-disp" + stem + "DataEntry!")
    {}

    // --- What the tab is.
    DomainTab tab = DomainTab::Landmark;
    vp::Control<vp::Picture> panel; // the panel array: picLan, …
    QString table; // "tblLandmark"
    RecordsetSlot CaseState::*slot = nullptr;
    // The clicked-record key of the tab's rows.
    qint16 CaseState::*keySlot = nullptr;
    QString saveTitle; // "Error-savLan!"
    QString openTitle; // "Error-dispLanDataEntry!"
    // The period's duration boxes (DD, WW, MM, YY) are stored, shown and emptied with it.
    bool withDuration = true;
    // One-cell periods: the end fields are read as start fields are, so the year "P" means before
    // 1996 at both ends.
    bool endReadAsStart = false;
    // The panel's stored fields: registering takes them from the panel plan.
    std::vector<DomainField> fields;
    std::vector<MarkRow> rows;
    MarkRules rules;
    // The element of ListBox1 that is the tab's type list; -1: the tab has none.
    int typeList = -1;
    // The heading strip over the calendar shows while the tab is shown.
    bool showsHeading = true;
    // The leave test besides the start year (the event, the city); empty: none.
    vp::ControlName leaveBox;
    int leaveBoxIndex = -1;
    // Cancel of an opened record redraws the rows instead of turning its cells back.
    bool cancelRedraws = false;

    // --- What only the tab does. Each hook left empty is given the shell's own handling at
    // registration (see domain_defaults.cpp), so every one is callable once registered.
    Proc clearRows;
    Proc drawRows;
    // New on the tab.
    Proc beginNew;
    // A choice in the tab's type list (its index in the list).
    std::function<void(int)> beginFromList;
    // Entering the tab.
    Proc enter;
    // A new case opened while the tab is shown.
    Proc reset;
    // Leaving the tab. False when an entry stays open after a failed save.
    std::function<bool()> settle;
    // Typed work of the tab kept on screen after the store refused it (besides a pending row);
    // settling tries it again before another case could replace it.
    std::function<bool()> holdsUnsaved;
    // Typed work of the tab the file does not hold yet, besides a pending row: ending the program
    // over a file that cannot take it asks first.
    std::function<bool()> holdsTyped;
    // Turns back one highlighted cell (Cancel of an opened record).
    TurnBack turnBack;
    // The case's rows a click looks in.
    std::function<vp::Query()> caseQuery;
    // A record found by its key must also satisfy this (the type of the row clicked).
    std::function<bool(const vp::Recordset&)> matches;
    // Rows where the record just opened is highlighted, chosen as it opens (by the row clicked).
    std::function<RowList()> openedRows;
    // After a record was opened and highlighted.
    Proc afterOpen;
};

// The record a click opened on a tab: its key and the stored row the cell knew (0: found by key
// alone). Runtime state of the window, apart from the declaration.
struct Opened {
    qint16 key = 0;
    qint64 rowId = 0;
};

// Fills the hooks the declaration leaves empty, keeps it as the tab's one table and binds its rows.
void registerDomain(Domain d);
// True when the tab's domain is registered.
bool hasDomain(DomainTab tab);
// The declaration of a tab (tests and hooks read it); raises when none is registered.
const Domain& domain(DomainTab tab);
// The record last opened on the tab.
Opened& opened(DomainTab tab);
// The tab whose type list is element `list` of ListBox1.
std::optional<DomainTab> tabOfTypeList(int list);
// The names of the domain's bound rows.
RowList rowNames(const Domain& d);

// Rows that each stand for a stored Type (MarkRow::type): a click puts the row's type into
// `typeSlot`, a period marked on the row stores it, and a key opens only a record of that type.
void typedRows(Domain& d, QString CaseState::*typeSlot);
// A type list (element `list` of ListBox1) whose items begin periods of `types`: New shows or
// hides it, a choice begins a period of its type unless one is pending, and marking a period
// hides it, and so does opening a record.
void typeList(Domain& d, int list, const QStringList& types);
void hideTypeList(int list);

// The tab's recordset slot.
RecordsetSlot& slotOf(const Domain& d);
// The tab's slot, opened on the case's rows when nothing has opened it yet.
RecordsetSlot& openSlot(const Domain& d);
// A new pending row in the tab's slot, belonging to the open case.
vp::Recordset& addCaseRow(const Domain& d);
// True when the tab holds a pending (added or edited) row; false for a tab without a domain.
bool pendingOn(DomainTab tab);
bool pendingOn(const Domain& d);
// Panels of a tab: open (rows disabled, bar hidden) and restore (rows enabled, bar shown).
void openPanels(const Domain& d);
void restorePanels(const Domain& d);
void restorePanels(DomainTab tab);

// What the shell derives from a declaration.
// The save of the tab's pending row with the period as `entry` holds it (see saveRecord).
bool saveDomainRecord(const Domain& d, const PeriodEntry& entry);
void clearDomainEntry(const Domain& d);
void fillDomainEntry(const Domain& d);
// Finds the record the clicked cell showed, fills the panel and highlights it; false when none
// was found.
bool openDomainRecord(const Domain& d, Opened cell);
// Begins a pending row on the tab as New does: panels opened, start year focused, panel
// emptied, the row added with the case's identifier. Returns the row's recordset.
vp::Recordset& beginPendingRow(const Domain& d);
// New on a tab of numbered rows (members, jobs): the next number begun as a pending row with the
// number in `field`. A case with none stored begins nothing; a number above `rows` has no row and
// is refused with the information message `full`. Stored numbers that name no row are passed
// over. Returns the number begun, 0 for none.
int beginNumberedRow(DomainTab tab, const QString& field, int rows, const QString& full);
// One above the highest row number (1 to `rows`) stored in `field` of the case's rows; other stored
// values are passed over. 0 when the case has no rows.
int nextNumber(const Domain& d, const QString& field, int rows);

// The interview record's procedures (kept by the landmark domain, called by the case lookup);
// nothing while no landmark domain gives them.
struct InterviewHooks {
    Proc dispRespInfo = [] {};
    Proc clrIWInfo = [] {};
    Proc dispIWInfo = [] {};
    Proc savIWInfo = [] {};
};
InterviewHooks& interviewHooks();

} // namespace vs
