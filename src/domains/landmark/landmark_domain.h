#pragma once
namespace vs {
// Tab 0: fills its tab-table entry and the interview hooks, and binds the landmark row.
void registerLandmark();
} // namespace vs
