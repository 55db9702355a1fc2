#pragma once
// The twenty member rows of the household tab with their headers, and the household cue rows of
// the employment, no-employer and time-away tabs.
#include "platform/controls.h"
#include "shell/layout/control_names.h"

#include <QString>
#include <QVariant>

namespace vs {

void dispHHTimeLine();
void clrHHTimeLine();

// The background a marker letter's cell was drawn on (its empty look, or blue where an earlier
// period of the member covers it).
vp::Colour markerBack(int m, int cell);

// The member a stored member number stands for, read as a number ("3", "03"); 0 when it names
// none of the twenty rows.
int memberOf(const QVariant& perNum);

// The member row of member `m` ("lblHH3").
const vp::Control<vp::CellRow>& memberRow(int m);
// The text a household cue cell shows: "First Last, marker".
QString cueText(const QVariant& first, const QVariant& last, const QVariant& marker);

} // namespace vs
