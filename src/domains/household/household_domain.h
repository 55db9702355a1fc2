#pragma once
namespace vs {
// Tab 2: household members: fills its tab-table entry and binds the member rows.
void registerHousehold();
} // namespace vs
