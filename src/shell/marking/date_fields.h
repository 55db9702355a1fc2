#pragma once
// The start and end date fields of the tab shown, filled from calendar cells, and the drop-down
// lists of the main window.
#include <QStringList>

namespace vs {

// "JAN" .. "DEC", and "First", "Middle", "Last": the items of the month and third lists.
const QStringList& monthItems();
const QStringList& thirdItems();

// Start year, month and third of the tab shown from gStartIdx; cell 1 asks whether the period
// began before 1996 (Yes writes the year "P").
void dispStartDate();
// True when the start fields of the tab shown hold what a start click on `cell` leaves in them:
// its year (or "P" on cell 1), month and third, and no day.
bool startFieldsShow(int cell);
// End year, month and third of the tab shown from gEndIdx; cell 72 asks whether the period goes
// on beyond 1997 (Yes writes the year "P"). An index outside 1..72 writes the year only.
void dispEndDate();
// The end fields of the tab shown take the texts of its start fields (a one-cell period).
void copyStartToEnd();
// Empties the year and day boxes of the tab shown and puts its month and third lists on their
// first items. Durations and markers are left alone.
void clrDateEntry();
// Fills every drop-down list of the main window once, selecting nothing.
void LoadComboBox();

} // namespace vs
