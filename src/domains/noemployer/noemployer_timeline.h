#pragma once
// The two spell rows of the no-employer tab: "Looking" spells on lblUnemp, "Not Looking" spells
// on lblUnemp2, with their conflicts in red.
namespace vs {

void dispUnempTimeLine();
void clrUnempTimeLine();

} // namespace vs
