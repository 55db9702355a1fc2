/*
 * Supplies the rules for rows that carry marker letters, and the fallback range paint that marks a
 * captioned cell red rather than yellow.
 */
#include "shell/marking/pick_row.h"

namespace vs {

MarkRules markerRowRules()
{
    MarkRules r;
    r.openColours = {CellColour::SavedBlue, CellColour::PlainWhite, CellColour::SeasonFace};
    r.pendingBlocksOpen = false;
    r.ignoreCaptioned = true;
    r.hideBarOnOpen = true;
    // Marker rows turn every range cell yellow, captions included, unlike paintRangeCell.
    r.paintRange = [](const MarkRow&, vp::CellRow& cells, int c) { cells.setBack(c, CellColour::SelectYellow); };
    return r;
}

void paintRangeCell(const MarkRow&, vp::CellRow& cells, int c)
{
    if (cells.cell(c).caption.isEmpty()) {
        cells.setBack(c, CellColour::SelectYellow);
    } else {
        cells.setFore(c, CellColour::ConflictRed);
        cells.setBack(c, CellColour::ConflictRed);
    }
}

} // namespace vs
