#pragma once
// The scroll bars of the long calendar panels (household members, jobs) and the click on the
// landmark panels.
#include "platform/form.h"

namespace vs {

// Scroll bar `Index` (2, 3 or 6) has a new value: its panel's Top follows it upwards.
void Vscroll1_Change(int Index);
// Landmark panel `Index` (0 rows, 1 button bar, 2 data-entry panel) was clicked on its background.
void picLan_Click(int Index);

void wirePanelScrolling(vp::Form& main);

} // namespace vs
