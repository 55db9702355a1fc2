#pragma once
// The twenty member rows of the household tab with their headers, and the household cue rows of
// the employment, no-employer and time-away tabs.
#include <QString>

namespace vs {

void dispHHTimeLine();
void clrHHTimeLine();

// The member row of member `m` ("lblHH3").
QString memberRow(int m);
// The text a household cue cell shows: "First Last, marker".
QString cueText(const QVariant& first, const QVariant& last, const QVariant& marker);

} // namespace vs
