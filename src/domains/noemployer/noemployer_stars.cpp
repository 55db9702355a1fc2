#include "noemployer_stars.h"

#include "noemployer_rows.h"
#include "shell/window/main_window.h"
#include "shell/drawing/cell_drawing.h"
#include "shell/records/domain.h"

namespace vs {

namespace {

vp::Colour otherBack(const MarkRow& row, int cell) { return ui().row(otherRow(row.cells))->cell(cell).back; }

} // namespace

void starStartCell(const MarkRow& row, vp::CellRow& cells, int cell)
{
    const vp::Colour other = otherBack(row, cell);
    if (unemploymentConflict(jobShownAt(cell), other == CellColour::SavedBlue || other == CellColour::ConflictRed))
        markStar(cells, cell);
}

void starRangeCell(const MarkRow& row, vp::CellRow& cells, int cell)
{
    // A red cell across is a spell already in conflict with one on this row: this row's cell is
    // then itself a saved cell and shows plain red.
    if (unemploymentConflict(jobShownAt(cell), otherBack(row, cell) == CellColour::SavedBlue)) markStar(cells, cell);
}

void starOpenedSpell()
{
    const vp::Control<vp::CellRow> rowName = rowOfType(cs().gUnempType);
    if (rowName.isEmpty()) return;
    vp::CellRow& cells = *ui().row(rowName);
    vp::CellRow& other = *ui().row(otherRow(rowName));
    const Opened& spell = opened(DomainTab::NoEmployer);
    const QString key = QString::number(spell.key);
    for (int c = 1; c <= vp::kCells; ++c) {
        const vp::Cell& cell = cells.cell(c);
        if (cell.back != CellColour::SelectYellow || !showsRecord(cell, key, spell.rowId)) continue;
        if (unemploymentConflict(jobShownAt(c), other.cell(c).back == CellColour::ConflictRed)) markStar(cells, c);
    }
}

} // namespace vs
