#pragma once
// The two residence rows of the residence tab with their address captions, and the residence
// cue rows of the later tabs.
#include <QString>

namespace vs {

void dispResAddTimeLine();
void clrResAddTimeLine();

// "Address, City, State Zip" with blanks at the two ends removed; the separators always stay.
QString addressLine(const QString& address, const QString& city, const QString& state, const QString& zip);

} // namespace vs
