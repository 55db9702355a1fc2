#pragma once
// Residences in tblAddress: saving the panel, finding a clicked residence, copying it into the
// panel and emptying the panel.
namespace vs {

bool savResAdd();
bool dispResAddDataEntry();
void fillResAddDataEntry();
void clrResAddDataEntry();

} // namespace vs
