#pragma once
// The job lanes of the employment tab with their caption rows and job headers, and the job cue
// rows of the no-employer, time-away and health tabs.
namespace vs {

void dispEmpTimeLine();
void clrEmpTimeLine();

} // namespace vs
