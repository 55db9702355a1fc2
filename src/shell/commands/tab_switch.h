#pragma once
// Leaving and entering tabs, and settling the entries they hold.
#include "shell/records/domain_defaults.h"
#include "shell/layout/domain_tab.h"

namespace vs {

// Settles the tab as its domain does on leaving it (by default: the pending row saved when its
// leave test holds, else cancelled, and the panels restored). Used on leaving a tab, on opening
// another case and on ending the program. False when OK's checks refused the entry or a save
// failed: the row then stays pending and the panel open.
bool settleTab(DomainTab tab);
// Settles the tab shown and any other tab still holding an entry; false when a save failed or
// OK's checks refused an entry (then nothing was stored).
bool settleAll();
// OK's checks for the tab shown, then every other tab holding an entry; false at the first refusal.
bool entriesAccepted();

// What entering a tab does: the heading strip, then what the tab's domain does on entering it.
void enterTab(DomainTab tab);

void SSTab1_Click(int previousTab);

void wireTabSwitching();

} // namespace vs
