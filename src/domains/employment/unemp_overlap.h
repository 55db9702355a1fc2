#pragma once
// Job cells that lie inside a stored spell without an employer turn red.
#include "platform/cellrow.h"

#include <bitset>

namespace vs {

// The calendar cells (1 to 72) that lay inside a stored spell when the lanes were last marked.
using SpellCells = std::bitset<vp::kCells + 1>;

// Run after the lanes were drawn: a captioned cell (a key or a marker letter) inside a spell
// gets red text, a drawn bar cell a red bar. `inside` is set to the cells inside a spell.
void markUnempOverlap(SpellCells& inside);

} // namespace vs
