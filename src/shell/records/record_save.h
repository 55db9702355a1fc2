#pragma once
// The save every domain shares: the entered period, the domain's own fields, the computed
// indexes and dates, the update and the redraw of the tab's rows.
#include "platform/recordset.h"

namespace vs {

struct Domain;
struct PeriodEntry;

// Saves the row pending in the domain's slot: the entered period as `entry` holds it, the
// domain's fields as the panel shows them, the indexes and dates computed from the entry. Each field write is one step: a failure is
// reported under the domain's save title and the others still go on. With nothing pending, or when
// the update is refused, it reports once and returns false without redrawing, so the panel keeps
// what was typed; so too when the row lacks a column the panel fills (dropped from the file
// meanwhile). A stored row another program deleted while it was open is stored as a new row of
// the case, and the interviewer is told so.
bool saveRecord(const Domain& d, const PeriodEntry& entry);

} // namespace vs
