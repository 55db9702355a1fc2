#pragma once
#include "shell/calendar/grid_rows.h"
#include "platform/form.h"

namespace vs {

// Makes the 132 calendar rows, each with its designed cell 1, inside their panels.
void buildCellRows(vp::Form& f);
// Makes cells 2 to 72 of every row, shows the right ones and shades the bar rows by season.
void LoadLabel(vp::Form& f);

} // namespace vs
