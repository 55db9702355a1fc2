#pragma once
// The two residence rows of the residence tab with their address captions, and the residence
// cue rows of the later tabs.
namespace vs {

void dispResAddTimeLine();
void clrResAddTimeLine();

} // namespace vs
