#pragma once
// Red stars on the no-employer rows: while a spell is marked or an opened spell is shown, a cell
// that contradicts a job or the other row shows a red "*" on yellow until the rows are redrawn.
#include "platform/cellrow.h"

namespace vs {

struct MarkRow;

// The start cell: a star where a job shows or where the other row holds a spell (blue or red).
void starStartCell(const MarkRow& row, vp::CellRow& cells, int cell);
// A cell of the marked range: a star where a job shows or where the other row is blue.
void starRangeCell(const MarkRow& row, vp::CellRow& cells, int cell);
// The cells of the spell just opened on the row clicked: a star where a job shows or where the
// other row holds a spell too (drawn red).
void starOpenedSpell();

} // namespace vs
