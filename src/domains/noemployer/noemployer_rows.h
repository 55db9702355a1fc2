#pragma once
// What the no-employer rows know of each other and of the jobs: which row stands for which
// type, and whether the job cue row of the tab shows a job at a cell.
#include "shell/layout/control_names.h"

#include <QString>

namespace vs {

inline constexpr vp::Control<vp::CellRow> kLookingRow = ctl::lblUnemp;
inline constexpr vp::Control<vp::CellRow> kNotLookingRow = ctl::lblUnemp2;

// The row a stored type is drawn on ("Looking", "Not Looking"); none for any other text.
vp::Control<vp::CellRow> rowOfType(const QString& type);
// The row across from `row`.
vp::Control<vp::CellRow> otherRow(const vp::Control<vp::CellRow>& row);
// True where the job cue row of the tab shows a job (the employment timeline draws it first).
bool jobShownAt(int cell);
// The one rule of the spells without an employer: none where a job is shown, and not both
// looking and not looking at once. The drawing and the star marks both ask it.
bool unemploymentConflict(bool jobShown, bool spellAcross);

} // namespace vs
