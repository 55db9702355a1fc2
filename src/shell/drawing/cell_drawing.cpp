/*
 * Paints stored periods onto calendar rows and finds a record's cells again, by stored row id or
 * by key, to highlight, turn back or clear them. It also shows and hides cue-row cells. A cell's
 * key is its tag when set, else its caption, which matches where drawSavedPeriod writes it. Rows
 * are reached by name through the main window's form.
 */
#include "shell/drawing/cell_drawing.h"

#include "shell/calendar/cell_colours.h"
#include "shell/window/main_window.h"
#include "platform/convert.h"
#include "platform/error.h"

#include <algorithm>
#include <cmath>

namespace vs {

CellSpan spanOf(int startIndex, int endIndex)
{
    // For example, spanOf(80, 70) gives 70 to 72, while spanOf(75, 80) gives first 75 and last 72,
    // an empty span.
    const int lo = std::min(startIndex, endIndex);
    const int hi = std::max(startIndex, endIndex);
    return {std::max(lo, 1), std::min(hi, vp::kCells)};
}

int storedIndex(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) throw vp::VError(vp::err::InvalidUseOfNull, "Invalid use of Null");
    return vp::cintText(v.toString());
}

int storedRowNumber(const QVariant& v, int highest)
{
    // Anything not a whole number in 1..highest gives 0. With highest 5, "3" gives 3, while "2.5"
    // and "7" give 0.
    if (!v.isValid() || v.isNull()) return 0;
    const double n = vp::val(v.toString());
    return n >= 1 && n <= highest && n == std::floor(n) ? int(n) : 0;
}

void drawSavedPeriod(vp::CellRow& row, const CellSpan& span, const QString& key, qint64 rowId, const PeriodPaint& paint)
{
    for (int c = span.first; c <= span.last; ++c) {
        // Back and fore share one colour, so a key written as caption stays unseen. With keyInTag
        // the caption is left as it was.
        row.setBack(c, paint.colour);
        row.setFore(c, paint.colour);
        if (paint.keyInTag)
            row.setTag(c, key);
        else
            row.setCaption(c, key);
        row.setRowId(c, rowId);
    }
}

QString cellKey(const vp::Cell& c) { return c.tag.isEmpty() ? c.caption : c.tag; }

bool showsRecord(const vp::Cell& cell, const QString& key, qint64 rowId)
{
    // Row ids decide only when both the record and the cell have one; otherwise the key decides.
    if (rowId != 0 && cell.rowId != 0) return cell.rowId == rowId;
    return cellKey(cell) == key;
}

void highlightRecord(const RowList& rows, const QString& key, qint64 rowId, int lastCell)
{
    // A lastCell of zero or less looks at no cell; a value above kCells is held to kCells.
    lastCell = std::clamp(lastCell, 0, vp::kCells);
    for (const vp::Control<vp::CellRow>& name : rows) {
        vp::CellRow* row = ui().row(name);
        for (int c = 1; c <= lastCell; ++c) {
            if (!showsRecord(row->cell(c), key, rowId)) continue;
            row->setBack(c, CellColour::SelectYellow);
            row->setFore(c, CellColour::SelectYellow);
        }
    }
}

void unhighlightRecord(const RowList& rows, const QString& key, qint64 rowId, const TurnBack& turnBack)
{
    for (const vp::Control<vp::CellRow>& name : rows) {
        vp::CellRow* row = ui().row(name);
        for (int c = 1; c <= vp::kCells; ++c) {
            const vp::Cell& cell = row->cell(c);
            // Only cells still SelectYellow reach turnBack, so cells of the record that are not
            // highlighted keep their colour.
            if (cell.back != CellColour::SelectYellow || !showsRecord(cell, key, rowId)) continue;
            turnBack(name, c);
        }
    }
}

void turnBackToBlue(const vp::Control<vp::CellRow>& rowName, int cell)
{
    vp::CellRow* row = ui().row(rowName);
    row->setBack(cell, CellColour::SavedBlue);
    row->setFore(cell, CellColour::SavedBlue);
}

void markStar(vp::CellRow& row, int cell)
{
    row.setBack(cell, CellColour::SelectYellow);
    row.setFore(cell, CellColour::ConflictRed);
    row.setCaption(cell, "*");
}

void clearBarRow(vp::CellRow& row)
{
    // Fore colours are not reset; only caption, tag, row id and background are.
    for (int c = 1; c <= vp::kCells; ++c) {
        row.setCaption(c, QString());
        row.setTag(c, QString());
        row.setBack(c, seasonColour(c));
        row.setRowId(c, 0);
    }
}

void showCueCell(CueRows cueRows, int cell, const QString& caption, std::optional<vp::Colour> colour)
{
    for (const vp::Control<vp::CellRow>& cue : cueRows) {
        vp::CellRow* row = ui().row(cue);
        row->setCellVisible(cell, true);
        row->setCaption(cell, caption);
        // Without a colour, the cell keeps whatever back and fore it had before.
        if (colour) {
            row->setBack(cell, *colour);
            row->setFore(cell, *colour);
        }
    }
}

void hideCueRows(CueRows cueRows)
{
    for (const vp::Control<vp::CellRow>& cue : cueRows) {
        vp::CellRow* c = ui().row(cue);
        for (int n = 1; n <= vp::kCells; ++n) c->setCellVisible(n, false);
    }
}

} // namespace vs
