#pragma once
// What a tab does where its declaration leaves a hook empty: the shell's own handling, given to
// the declaration once, at registration.
#include "shell/records/domain.h"

namespace vs {

// Gives every hook the declaration leaves empty its default below.
void fillDefaults(Domain& d);

// Entering a tab: its rows cleared and drawn afresh, unless it holds an entry kept open after a
// failed save.
void drawTabAfresh(DomainTab tab);
// Leaving a tab: the pending row saved when the leave test holds and cancelled otherwise, and the
// panels restored. False when OK's checks refused the entry or a save failed: the row then stays
// pending and the panel open.
bool settlePending(DomainTab tab);
// OK's checks on the tab's pending entry when the leave test would store it; false, told once,
// when they refuse it. True for an entry the leave test cancels and for none.
bool entryAccepted(DomainTab tab);

} // namespace vs
