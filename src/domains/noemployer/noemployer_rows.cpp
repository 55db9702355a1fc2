/*
 * Maps the two stored types to their rows and tells whether the tab's job cue row, lblEmpPre4,
 * shows a job at a cell.
 */
#include "noemployer_rows.h"

#include "shell/window/main_window.h"
#include "shell/layout/control_names.h"

namespace vs {

vp::Control<vp::CellRow> rowOfType(const QString& type)
{
    if (type == "Looking") return kLookingRow;
    if (type == "Not Looking") return kNotLookingRow;
    return {};
}

vp::Control<vp::CellRow> otherRow(const vp::Control<vp::CellRow>& row)
{
    // Anything but the looking row, an empty row included, gives the looking row.
    return row == kLookingRow ? kNotLookingRow : kLookingRow;
}

bool jobShownAt(int cell) { return ui().row(ctl::lblEmpPre4)->cell(cell).visible; }

bool unemploymentConflict(bool jobShown, bool spellAcross) { return jobShown || spellAcross; }

} // namespace vs
