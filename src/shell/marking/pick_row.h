#pragma once
// Two-click marking, as a domain declares it: each calendar row keeps its own start cell, end cell
// and click count (records/row_click.h runs the clicks). What differs between the tabs is told by
// per-row values and the domain's rules.
#include "shell/state/case_state.h"
#include "shell/drawing/cell_drawing.h"
#include "platform/cellrow.h"
#include "shell/layout/control_names.h"

#include <QList>
#include <QString>
#include <functional>

namespace vs {

struct PickState {
    qint16 startIndex = 0;
    qint16 endIndex = 0;
    qint16 clickCount = 0;
};

// One calendar row's own values.
struct MarkRow {
    MarkRow(vp::Control<vp::CellRow> cells, QString errorTitle, int number = 0, int lane = 0)
        : cells(cells), errorTitle(std::move(errorTitle)), number(number), lane(lane)
    {}
    vp::Control<vp::CellRow> cells; // the row
    QString errorTitle; // "Error-lblLan_Click!"
    int number = 0; // the domain's number for the row: member, job, condition row …
    int lane = 0; // a second number where a row needs one (a job's top or bottom lane)
    QString type; // the stored type the row stands for ("Looking", "Vacation", …)
    bool endRepaint = false; // the end cell is painted yellow again after the range
};

// How a domain's rows take clicks.
struct MarkRules {
    // Background colours of a cell that opens the record it shows.
    QList<vp::Colour> openColours{CellColour::SavedBlue};
    // A start pending on the row makes every click an end click, drawn cells included.
    bool pendingBlocksOpen = true;
    // A cell that does not open but carries a caption (a marker letter, a star) takes no click.
    bool ignoreCaptioned = false;
    // One click marks a period of that one cell: the end fields take a copy of the start fields.
    bool oneClick = false;
    // Opening a record also hides the tab's button bar (otherwise the panel fill uncovers it).
    bool hideBarOnOpen = false;
    // The box given the focus after the end click.
    vp::Control<vp::MaskBox> focusAfterEnd = ctl::txtDay;
    // Before anything else of a click: the row's number or type into the shared state.
    std::function<void(const MarkRow&)> beforeClick;
    // Before the pending row is added (reads that reopen the slot must run here). Returns what it
    // found for the new row (a job's next position number), handed to fillNewRow; 0: nothing.
    std::function<int(const MarkRow&)> beforeAdd;
    // Writes the row's own keys into the pending row, after SampleID; `found` is what beforeAdd
    // returned.
    std::function<void(const MarkRow&, vp::Recordset&, int found)> fillNewRow;
    // After the start cell turned yellow.
    std::function<void(const MarkRow&, vp::CellRow&, int cell)> paintStart;
    // The range paint of one cell; empty: paintRangeCell.
    std::function<void(const MarkRow&, vp::CellRow&, int cell)> paintRange;
    // After each cell of the range was painted.
    std::function<void(const MarkRow&, vp::CellRow&, int cell)> afterRangeCell;
};

// The rules of rows whose periods show marker letters on their first and last cells (household
// members, job lanes): a drawn cell, its marker letters included (they keep the empty background
// and carry the key in the tag), opens its period at any time and hides the button bar; a cell
// showing anything else takes no click; a marked range turns yellow whatever it covers.
MarkRules markerRowRules();

// The range paint of one cell where a domain has none of its own: an empty cell turns yellow, a
// captioned one red.
void paintRangeCell(const MarkRow& row, vp::CellRow& cells, int cell);

} // namespace vs
