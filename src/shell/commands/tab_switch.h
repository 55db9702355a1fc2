#pragma once
// Leaving and entering tabs, and the one settle step for a row left pending.
namespace vs {

// Saves the tab's pending row when its leave test holds and cancels it otherwise, stores the
// interviewer's details when it is the landmark tab (the health tab: the screening answers) and
// restores its panels. Used on leaving a tab, on opening another case and on ending the program.
// False when OK's checks refused the entry or a save failed: the row then stays pending and the
// panel open.
bool settleTab(int tab);
// What settleTab does for a tab without its own settle: the pending row saved or cancelled and
// the panels restored.
bool settlePending(int tab);
// What entering a tab does for a tab without its own entry: its rows cleared and drawn afresh,
// unless it holds an entry kept open after a failed save.
void drawTabAfresh(int tab);
// Settles the tab shown and any other tab still holding an entry; false when a save failed or
// OK's checks refused an entry (then nothing was stored).
bool settleAll();
// OK's checks on the tab's pending entry when the leave test would store it; false, told once,
// when they refuse it. True for an entry the leave test cancels and for none.
bool entryAccepted(int tab);
// The same for the tab shown, then every other tab holding an entry; false at the first refusal.
bool entriesAccepted();

// What entering a tab does: the heading strip, the interviewer's details on tab 0, the tab's rows
// cleared and drawn afresh; on the health tab its questions tab with every answer unchosen.
void enterTab(int tab);

void SSTab1_Click(int previousTab);

void wireTabSwitching();

} // namespace vs
