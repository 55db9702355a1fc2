#pragma once
// The chosen condition's events on the five health rows, in the condition's colour with their key
// in each cell's tag, and the start cells of all the case's events on the four cue rows.
#include "shell/layout/health_kinds.h"
#include "platform/controls.h"
#include "shell/drawing/cell_drawing.h"

#include <QStringList>
#include <optional>

namespace vs {

// The kind of event a stored Type stands for, spelled exactly so; none for any other.
const HealthEvent* eventOfType(const QString& type);
// The four cue rows.
CueRows healthCueRows();
// The colour of a condition's code (`kHealthConditions`); none for any other text.
std::optional<vp::Colour> conditionColour(const QString& diagnose);

// Draws the chosen condition's events (gHlthDiag) afresh, then the cue rows.
// Reads the case's events of one condition into the health slot, so that its drawing shows them
// whole; a refused read raises the store's refusal and leaves the slot as it was.
void readConditionEvents(const QString& diagnose);
void dispHlthTimeLine();
// Empties the five rows: no caption, no key, the season colour.
void clrHlthTimeLine();
// Draws the start cell of every event of the case on the cue rows.
void dispHlthPreview();

} // namespace vs
