#pragma once
namespace vs {
// Tab 6: health history: fills its tab-table entry and binds the event rows.
void registerHealth();
} // namespace vs
