#pragma once
// The one dispatch table of the seven tabs: panel array, recordset slot and the domain's save,
// clear-entry, clear-rows and draw-rows procedures. New, OK, Cancel, Delete, tab switching and
// the case lookup all go through it; a domain fills its entry when it is registered.
#include "shell/records/case_state.h"

#include <array>
#include <functional>

namespace vs {

constexpr int kTabs = 7;

using Proc = std::function<void()>;

struct TabEntry {
    QString panel;                         // the panel array: "picLan", …
    RecordsetSlot CaseState::*slot = nullptr;
    QString table;
    // Writes the panel into the pending row, updates it and redraws; false when nothing was stored.
    std::function<bool()> save;
    Proc clearEntry;
    Proc clearRows;
    Proc drawRows;
    // The leave test besides the start year (tab 0: the event, tab 1: the city); empty: none.
    QString leaveBox;
    int leaveBoxIndex = -1;
    // Cancel of an opened row: the rows whose yellow cells turn back to blue.
    QStringList rows;
    // The clicked-record key of the tab's rows.
    qint16 CaseState::*keySlot = nullptr;
};

std::array<TabEntry, kTabs>& tabTable();
TabEntry& tabEntry(int tab);
RecordsetSlot& slotOf(int tab);
// The tab's slot, opened on the case's rows when nothing has opened it yet.
RecordsetSlot& openSlot(int tab);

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

// Health hooks used on entering and leaving its tab.
struct HealthHooks {
    Proc savHlthQ;
    Proc dispHlthQ;
};
HealthHooks& healthHooks();

// Panels of a tab: open (rows disabled, bar hidden) and restore (rows enabled, bar shown).
void openPanels(int tab);
void restorePanels(int tab);

// True while a case is open (the sample identifier box holds text).
bool caseOpen();

} // namespace vs
