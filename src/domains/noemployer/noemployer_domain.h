#pragma once
namespace vs {
// Tab 4: spells without an employer: fills its tab-table entry and binds its two rows.
void registerNoEmployer();
} // namespace vs
