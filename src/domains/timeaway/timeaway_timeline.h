#pragma once
// The five time-away rows, one per kind, with their conflicts, and the two hidden flag rows that
// record where spells lie and where the rows are in conflict.
#include "shell/layout/time_away_kinds.h"

#include <QString>

namespace vs {

// The kind a stored Type stands for, spelled exactly so; none for any other.
const TimeAwayKind* kindOfType(const QString& stored);

// The one rule of time away: nobody is away from work where no job shows, nor away for two
// reasons at once. `spells` counts the spells at the cell, the one being marked included.
bool timeAwayConflict(bool jobShows, int spells);
// Whether the job cue row of the tab shows a job, one to be away from, at cell k.
bool jobAwayFrom(int k);

void dispTATimeLine();
void clrTATimeLine();

} // namespace vs
