#pragma once
// Drawing a stored period onto a row's cells and finding the cells of a record again: the
// machinery every domain's timeline and click handling share.
#include "platform/cellrow.h"

#include <QStringList>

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

// Paints the period's cells SavedBlue on SavedBlue with the key as caption and the stored row
// they show.
void drawSavedPeriod(vp::CellRow& row, const CellSpan& span, const QString& key, qint64 rowId);

// Paints SelectYellow on SelectYellow every cell of `rows` showing the record: the cells that
// know its stored row when `rowId` is given, otherwise those whose caption is the key. Only
// cells up to `lastCell` are looked at.
void highlightRecord(const QStringList& rows, const QString& key, qint64 rowId, int lastCell = 72);

// Highlights the record just opened by a click: its own cells when its stored row is known,
// otherwise the cells up to the key that carry the key.
void highlightOpened(const QStringList& rows, qint16 key);

// Turns back to SavedBlue the yellow cells of one record (Cancel of an opened record).
void unhighlightRecord(const QStringList& rows, const QString& key, qint64 rowId);

// Cue rows: a cell shown on each row with the record's text as its caption, and all cells hidden
// (a hidden cell keeps its caption until a draw sets it again).
void showCueCell(const QStringList& cueRows, int cell, const QString& caption);
void hideCueRows(const QStringList& cueRows);

// Blanks the captions of a row's cells and repaints them by the season rule.
void clearBarRow(vp::CellRow& row);

} // namespace vs
