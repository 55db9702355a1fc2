#pragma once
// Red stars on the time-away rows: a cell of a selection or of an opened spell that contradicts
// the jobs or another spell shows yellow with a red "*" until the rows are next drawn.
#include "platform/cellrow.h"
#include "platform/control_name.h"

#include <QString>

namespace vs {

// A cell being marked: starred where no job shows on the tab's job cue row or where a spell of
// any kind was drawn.
void starIfTaken(vp::CellRow& row, int k);
// The highlighted cells of the spell just opened: starred where the last drawing found a conflict.
void starOpenedConflicts();
// Cancel of an opened spell: a highlighted cell turns back to its drawn colour, red where it was
// in conflict, with its key again.
void turnBackTACell(const vp::Control<vp::CellRow>& rowName, int k);

} // namespace vs
