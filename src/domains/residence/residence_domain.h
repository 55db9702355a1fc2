#pragma once
namespace vs {
// Tab 1: fills its tab-table entry and binds the two residence rows.
void registerResidence();
} // namespace vs
