#include "noemployer_timeline.h"

#include "noemployer_rows.h"
#include "shell/records/row_click.h"
#include "shell/window/main_window.h"
#include "shell/drawing/cell_drawing.h"
#include "shell/marking/pick_row.h"
#include "shell/records/timeline.h"
#include "platform/report.h"

namespace vs {

namespace {

void turnRed(vp::CellRow& row, int k)
{
    row.setBack(k, CellColour::ConflictRed);
    row.setFore(k, CellColour::ConflictRed);
}

// A spell cell turns red where a job is shown at that time, or where both rows hold a spell.
// Only blue cells change; their keys stay, so a red cell opens its spell as a blue one does.
void markConflicts()
{
    vp::CellRow& looking = *ui().row(kLookingRow);
    vp::CellRow& notLooking = *ui().row(kNotLookingRow);
    for (int k = 1; k <= vp::kCells; ++k) {
        const bool lookingBlue = looking.cell(k).back == CellColour::SavedBlue;
        const bool notLookingBlue = notLooking.cell(k).back == CellColour::SavedBlue;
        if (lookingBlue && unemploymentConflict(jobShownAt(k), notLookingBlue)) turnRed(looking, k);
        if (notLookingBlue && unemploymentConflict(jobShownAt(k), lookingBlue)) turnRed(notLooking, k);
    }
}

} // namespace

void dispUnempTimeLine()
{
    const QString title = "Error-dispUnempTimeLine!";
    drawCaseRows(cs().gRsUnemp, caseRows("tblUnemployment"), title, clrUnempTimeLine,
                 [](vp::Recordset& rs, const StoredPeriod& p) {
                     // The type decides the row, exactly as stored; any other type is not drawn.
                     const vp::Control<vp::CellRow> row = rowOfType(rs.field("Type").toString());
                     if (row.isEmpty() || p.span.empty()) return;
                     drawSavedPeriod(*ui().row(row), p.span, p.key, p.rowId);
                 });
    vp::reportStep(title, cs().gErrMsg, markConflicts);
}

void clrUnempTimeLine()
{
    for (const vp::Control<vp::CellRow>& name : {kLookingRow, kNotLookingRow}) {
        clearBarRow(*ui().row(name));
        dropPendingStart(name);
    }
}

} // namespace vs
