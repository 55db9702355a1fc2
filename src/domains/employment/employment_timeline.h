#pragma once
// The job lanes of the employment tab with their caption rows and job headers, and the job cue
// rows of the no-employer, time-away and health tabs.
#include "unemp_overlap.h"

namespace vs {

// What the lanes' last drawing leaves with the window: the cells it found inside a spell
// without an employer, where an opened position's end cells stay red.
struct DrawnLanes {
    SpellCells insideSpell;
};

void dispEmpTimeLine();
void clrEmpTimeLine();

} // namespace vs
