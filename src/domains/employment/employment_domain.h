#pragma once
namespace vs {
// Tab 3: jobs and positions: fills its tab-table entry and binds the job lanes.
void registerEmployment();
} // namespace vs
