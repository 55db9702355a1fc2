#pragma once
// The five one-click health rows: what each shows in the panel, and how a new event is marked.
#include "shell/marking/pick_row.h"

#include <vector>

namespace vs {

// The rows, each with its event type.
std::vector<MarkRow> healthMarkRows();
// How the health rows take clicks.
MarkRules healthMarkRules();
// Keeps the end date fields a copy of the start fields whenever the start is edited.
void wireHealthEndFields();
// The caption of an opened event's cells stays readable on its yellow.
void blackenHighlightedCaptions();

} // namespace vs
