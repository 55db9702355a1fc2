#pragma once
// The one dispatch table of the seven tabs. New, OK, Cancel, Delete, tab switching and the case
// lookup all go through it; each entry is filled from its domain's declaration when the domain
// is registered, and a tab without a domain does nothing.
#include "shell/state/case_state.h"

#include <array>
#include <functional>

namespace vs {

constexpr int kTabs = 7;

using Proc = std::function<void()>;

// What a domain tells the tab table about its tab: where its rows are kept and what it does
// beyond the shell's own handling. The domain's declaration and the tab's entry both hold it.
struct TabHooks {
    QString panel; // the panel array: "picLan", …
    QString table; // "tblLandmark"
    RecordsetSlot CaseState::*slot = nullptr;
    // The clicked-record key of the tab's rows.
    qint16 CaseState::*keySlot = nullptr;
    Proc clearRows;
    Proc drawRows;
    // New on the tab; empty: a plain pending row with the case's identifier.
    Proc beginNew;
    // A choice in the tab's type list (its index in the list), the element `typeList` of
    // ListBox1; -1: the tab has none.
    std::function<void(int)> beginFromList;
    int typeList = -1;
    // The heading strip over the calendar shows while the tab is shown.
    bool showsHeading = true;
    // Entering the tab; empty: the rows are cleared and drawn.
    Proc enter;
    // A new case opened while the tab is shown; empty: the panel emptied and restored.
    Proc reset;
    // Leaving the tab; empty: the pending row is saved when the leave test holds, else
    // cancelled. False when an entry stays open after a failed save.
    std::function<bool()> settle;
    // Typed work of the tab kept on screen after the store refused it (besides a pending row);
    // settling tries it again before another case could replace it. Empty: none.
    std::function<bool()> holdsUnsaved;
    // Typed work of the tab the file does not hold yet, besides a pending row: ending the program
    // over a file that cannot take it asks first. Empty: holdsUnsaved.
    std::function<bool()> holdsTyped;
    // The leave test besides the start year (tab 0: the event, tab 1: the city); empty: none.
    QString leaveBox;
    int leaveBoxIndex = -1;
    // Turns back one highlighted cell (Cancel of an opened record); empty: saved blue.
    std::function<void(const QString& row, int cell)> turnBack;
    // Cancel of an opened record redraws the rows instead of turning its cells back.
    bool cancelRedraws = false;
};

struct TabEntry : TabHooks {
    // Writes the panel into the pending row, updates it and redraws; false when nothing was stored.
    std::function<bool()> save;
    Proc clearEntry;
    // Finds the record a click chose (by the tab's opened key and row), fills the panel and
    // highlights it; false when none was found.
    std::function<bool()> open;
    // Cancel of an opened record: the rows whose highlighted cells turn back.
    QStringList rows;
    // The stored row the last click opened on this tab (0: found by key alone).
    qint64 openRowId = 0;
};

std::array<TabEntry, kTabs>& tabTable();
TabEntry& tabEntry(int tab);
RecordsetSlot& slotOf(int tab);
// The tab's slot, opened on the case's rows when nothing has opened it yet.
RecordsetSlot& openSlot(int tab);
// The tab whose type list is element `list` of ListBox1; -1 when none is.
int tabOfTypeList(int list);
// A new pending row in the tab's slot, belonging to the open case.
vp::Recordset& addCaseRow(int tab);
// True when the tab holds a pending (added or edited) row.
bool pendingOn(int tab);

// Runs a procedure of the table if the domain provides it.
void call(const Proc& p);
// The tab's save; false when the domain is missing or nothing was stored.
bool saveTab(int tab);
// The clicked-record key of the tab's rows.
qint16 openedKey(int tab);

// The interview record's procedures (kept by the landmark domain).
struct InterviewHooks {
    Proc dispRespInfo;
    Proc clrIWInfo;
    Proc dispIWInfo;
    Proc savIWInfo;
};
InterviewHooks& interviewHooks();

// Panels of a tab: open (rows disabled, bar hidden) and restore (rows enabled, bar shown).
void openPanels(int tab);
void restorePanels(int tab);

// True while a case is open (the sample identifier box holds text).
bool caseOpen();

} // namespace vs
