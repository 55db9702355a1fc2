#pragma once
// Drawing a stored period onto a row's cells and finding the cells of a record again: the
// machinery every domain's timeline and click handling share.
#include "platform/cellrow.h"

#include "shell/calendar/cell_colours.h"
#include "shell/layout/control_names.h"

#include <QStringList>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace vs {

// The cells a stored period covers, clipped to the calendar: a period stored with its start
// after its end covers the cells from the earlier to the later one. Empty (first > last) when
// the indexes lie wholly outside 1..72.
struct CellSpan {
    int first = 1;
    int last = 0;
    bool empty() const { return first > last; }
};
CellSpan spanOf(int startIndex, int endIndex);

// Reads a stored cell index; a missing value or a text that is no number raises VError.
int storedIndex(const QVariant& v);

// The row a stored number names (a member, a job, a position), read as its leading number: a
// whole number from 1 to `highest`; 0 for any other value (missing, a fraction, out of range).
int storedRowNumber(const QVariant& v, int highest);

// How a stored period is painted: its colour (background and text) and where its key is kept.
struct PeriodPaint {
    vp::Colour colour = CellColour::SavedBlue;
    bool keyInTag = false; // the key goes into the tag (the caption is then left to the domain)
};

// Paints the period's cells in its colour with the key as caption (or tag) and the stored row
// they show.
void drawSavedPeriod(vp::CellRow& row, const CellSpan& span, const QString& key, qint64 rowId,
                     const PeriodPaint& paint = {});

// The key a drawn cell carries: its tag when it has one (a cell whose caption is a marker letter
// or a condition code), otherwise its caption.
QString cellKey(const vp::Cell& c);

// True when a drawn cell shows the record: by its stored row when both the cell and `rowId` know
// one, else by the key it carries.
bool showsRecord(const vp::Cell& cell, const QString& key, qint64 rowId);

// Paints SelectYellow on SelectYellow every cell of `rows` showing the record. Only cells up to
// `lastCell` are looked at.
using RowList = std::vector<vp::Control<vp::CellRow>>;
void highlightRecord(const RowList& rows, const QString& key, qint64 rowId, int lastCell = 72);

// Turns back the yellow cells of one record (Cancel of an opened record) with `turnBack`.
using TurnBack = std::function<void(const vp::Control<vp::CellRow>& row, int cell)>;
void unhighlightRecord(const RowList& rows, const QString& key, qint64 rowId, const TurnBack& turnBack);
// The plain turn back of one cell: saved blue again.
void turnBackToBlue(const vp::Control<vp::CellRow>& row, int cell);

// Cue rows: a cell shown on each row with the record's text as its caption, and all cells hidden
// (a hidden cell keeps its caption until a draw sets it again). A colour given paints the cell.
using CueRows = std::span<const vp::Control<vp::CellRow>>;
void showCueCell(CueRows cueRows, int cell, const QString& caption, std::optional<vp::Colour> colour = {});
void hideCueRows(CueRows cueRows);

// A red star mark: yellow under a red "*", in place of whatever caption the cell had (a cell that
// contradicts another domain while a period is marked or shown).
void markStar(vp::CellRow& row, int cell);

// Blanks the captions of a row's cells and repaints them by the season rule.
void clearBarRow(vp::CellRow& row);

} // namespace vs
