#pragma once
// The member a household row stands for: the names and ages of the member's first stored period.
namespace vs {

// Opens the household slot on the member's (gPerNum) stored periods and takes the names and
// ages of the first into gHHFName, gHHLName, gHHAge and gHHCurAge.
void getHHName();

} // namespace vs
