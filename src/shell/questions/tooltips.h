#pragma once
// Tooltips under the pointer: a cue cell shows its own caption, a month heading how long ago
// its quarter lies.
#include "platform/form.h"
#include "shell/layout/control_names.h"

#include <optional>
#include <span>

namespace vs {

// The 17 cue rows, lblLanPre1 .. lblEmpPre6.
std::span<const vp::Control<vp::CellRow>> cueRowNames();
// The elements of lblMonth on the eight headings (1-24, 101-148, 225-248, ... 625-648).
const std::vector<int>& monthLabelIndexes();

// The tooltip of month label `index`, by the last two digits of its element; none outside 1..48.
std::optional<QString> monthTooltip(int index);

void cueRow_MouseMove(const vp::Control<vp::CellRow>& row, int k);
void lblMonth_MouseMove(int Index);

void wireTooltips(vp::Form& main);

} // namespace vs
