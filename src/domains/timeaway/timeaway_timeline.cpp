/*
 * Draws the five time-away rows from the stored spells and marks where they break the rule of time
 * away. dispTATimeLine walks the time-away recordset through drawCaseRows: each record whose Type
 * names a kind is drawn on that kind's row, and its cells go green on both hidden flag rows,
 * lblTAPre for where spells lie and lblTAPre2 for conflict. After every record is drawn,
 * markConflicts turns red each saved blue cell where timeAwayConflict holds and whitens the
 * conflict flag where it does not. clrTATimeLine empties the rows, drops their pending starts, and
 * hides and whitens both flag rows.
 */
#include "timeaway_timeline.h"

#include "shell/records/row_click.h"
#include "shell/window/main_window.h"
#include "shell/drawing/cell_drawing.h"
#include "shell/marking/pick_row.h"
#include "shell/records/timeline.h"
#include "platform/report.h"
#include "shell/layout/control_names.h"

namespace vs {

// A linear scan with exact, case-sensitive equality; the result points into kTimeAwayKinds.
const TimeAwayKind* kindOfType(const QString& stored)
{
    for (const TimeAwayKind& k : kTimeAwayKinds)
        if (stored == k.stored) return &k;
    return nullptr;
}

// A job showing with one spell gives false; no job with one spell, or a job with two spells, gives
// true.
bool timeAwayConflict(bool jobShows, int spells) { return !jobShows || spells > 1; }

bool jobAwayFrom(int k) { return ui().row(ctl::lblEmpPre5)->cell(k).visible; }

namespace {

const QString kDrawTitle = "Error-dispTATimeLine!";

// Only saved blue cells count as spells here; selection yellow and red cells are not counted.
bool isBlue(const vp::Cell& c) { return c.back == CellColour::SavedBlue; }

void turnRed(vp::CellRow& row, int k)
{
    row.setBack(k, CellColour::ConflictRed);
    row.setFore(k, CellColour::ConflictRed);
}

// Every spell at a cell in conflict turns red. What stays blue at k is no conflict, so the
// conflict flag is taken back there.
void markConflicts()
{
    std::vector<vp::CellRow*> rows;
    for (const TimeAwayKind& kind : kTimeAwayKinds) rows.push_back(ui().row(kind.row));
    vp::CellRow* conflict = ui().row(ctl::lblTAPre2);
    for (int k = 1; k <= vp::kCells; ++k) {
        std::vector<vp::CellRow*> spells;
        for (vp::CellRow* r : rows)
            if (isBlue(r->cell(k))) spells.push_back(r);
        // A cell with no spell is skipped, and its flags stay as the drawing left them.
        if (spells.empty()) continue;
        // Example: cell 10 has one blue spell and a job shows, so there is no conflict and its
        // green conflict flag goes white; with two blue spells, both turn red and the flag stays
        // green.
        if (!timeAwayConflict(jobAwayFrom(k), int(spells.size()))) {
            conflict->setBack(k, CellColour::PlainWhite);
            continue;
        }
        for (vp::CellRow* r : spells) turnRed(*r, k);
    }
}

} // namespace

void dispTATimeLine()
{
    vp::CellRow* spells = ui().row(ctl::lblTAPre);
    vp::CellRow* conflicts = ui().row(ctl::lblTAPre2);
    drawCaseRows(cs().gRsTA, caseRows("tblTimeAway"), kDrawTitle, clrTATimeLine,
                 [&](vp::Recordset& rs, const StoredPeriod& p) {
                     // A kind spelled otherwise, Null included, belongs to no row.
                     const QVariant type = rs.field("Type");
                     const TimeAwayKind* kind = type.isNull() ? nullptr : kindOfType(type.toString());
                     // An unknown kind or an empty span draws nothing and sets no flag.
                     if (!kind || p.span.empty()) return;
                     drawSavedPeriod(*ui().row(kind->row), p.span, p.key, p.rowId);
                     // The span is inclusive; every cell starts out flagged as in conflict, and
                     // markConflicts takes the flag back where the rule holds.
                     for (int k = p.span.first; k <= p.span.last; ++k) {
                         spells->setBack(k, CellColour::FlagGreen);
                         conflicts->setBack(k, CellColour::FlagGreen);
                     }
                 });
    // This runs only after all records are drawn, because a conflict depends on every spell at a
    // cell.
    vp::reportStep(kDrawTitle, cs().gErrMsg, markConflicts);
}

void clrTATimeLine()
{
    for (const TimeAwayKind& kind : kTimeAwayKinds) {
        clearBarRow(*ui().row(kind.row));
        dropPendingStart(kind.row);
    }
    for (const vp::Control<vp::CellRow>& name : {ctl::lblTAPre, ctl::lblTAPre2}) {
        vp::CellRow* flags = ui().row(name);
        for (int k = 1; k <= vp::kCells; ++k) {
            // Both flag rows start hidden and white, so the next drawing's green marks only the
            // spells it draws.
            flags->setCellVisible(k, false);
            flags->setBack(k, CellColour::PlainWhite);
        }
    }
}

} // namespace vs
