#pragma once
namespace vs {
// Tab 5: time away from work: fills its tab-table entry and binds its five rows.
void registerTimeAway();
} // namespace vs
