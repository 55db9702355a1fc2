#pragma once
// Two-click marking: each calendar row keeps its own start cell, end cell and click count; a
// drawn cell clicked while no start is pending opens its record, otherwise the first click marks
// the start and the second the end.
#include "shell/records/case_state.h"

#include <QString>
#include <functional>

namespace vs {

struct PickState {
    qint16 startIndex = 0;
    qint16 endIndex = 0;
    qint16 clickCount = 0;
};

// The values that bind one calendar row to the marking protocol.
struct PickRow {
    QString cells;                          // the row's name
    int tab = 0;                            // its DomainTab
    qint16 CaseState::*keySlot = nullptr;   // the clicked-record key it writes
    std::function<bool()> show;             // finds the record by the key, fills the panel, paints it; false: none found
    bool hideBarOnOpen = false;
    std::function<void()> clear;            // empties the tab's data-entry panel
    std::function<void()> redraw;           // the domain's timeline
    QString panels;                         // the tab's panel array
    RecordsetSlot CaseState::*recordset = nullptr;
    bool endRepaint = false;
    QString errorTitle;
    // Extra fields the domain writes into the row the end click adds (its keys); may be empty.
    std::function<void(vp::Recordset&)> fillNewRow;
};

// Binds a row: its clicks run the protocol from now on. The row keeps its PickState for the
// window's life.
void bindPickRow(const PickRow& row);
// The state of a bound row (tests read it).
const PickState& pickState(const QString& rowName);
// Runs one click on cell i of a bound row, as the row's click event does.
void clickCell(const QString& rowName, int i);
// Forgets every binding (a new main window starts afresh).
void unbindAllPickRows();
// Ends a start left pending on a row whose cells were cleared (the screen no longer shows it).
void dropPendingStart(const QString& rowName);

} // namespace vs
