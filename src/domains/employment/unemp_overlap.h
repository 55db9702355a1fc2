#pragma once
// Job cells that lie inside a stored spell without an employer turn red.
namespace vs {

// Run after the lanes were drawn: a captioned cell (a key or a marker letter) inside a spell
// gets red text, a drawn bar cell a red bar.
void markUnempOverlap();
// True when cell `c` lay inside a stored spell at the last marking.
bool insideMarkedSpell(int c);

} // namespace vs
