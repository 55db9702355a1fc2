#pragma once
// What lives as long as one main window: the domains registered for it, the record opened on
// each tab, the bindings of its calendar rows, the undrawn rows told of, and what each file
// keeps for the window (its parts). The program owns one per window, so a new window
// starts with fresh state by construction.
#include "shell/records/domain.h"
#include "shell/records/row_click.h"
#include "shell/records/timeline.h"
#include "shell/window/window_parts.h"

#include <array>
#include <optional>

namespace vs {

struct WindowLife {
    std::array<std::optional<Domain>, kTabs> domains;
    std::array<Opened, kTabs> opened;
    InterviewHooks interview;
    RowBindings bindings;
    UndrawnReport undrawn;
    WindowParts parts;
};

// The state of the window shown; `life` becomes it, its parts those of `windowPart`, until
// another is set (the program sets its own when it starts and clears it when it ends). With
// none set, an empty one serves.
WindowLife& windowLife();
void setWindowLife(WindowLife* life);

} // namespace vs
