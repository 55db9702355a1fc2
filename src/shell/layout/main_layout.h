#pragma once
#include "platform/form.h"

namespace vs {

// Makes every control of the main window in its starting state, from the layout tables. The
// calendar cell rows are not among them: the grid makes those in the panels built here.
void buildMainLayout(vp::Form& f);

} // namespace vs
