#pragma once
// The landmark row of the landmark tab and the landmark cue rows of the later tabs.
namespace vs {

void dispLanTimeLine();
void clrLanTimeLine();

} // namespace vs
