#pragma once
// Finding the record under a clicked cell and copying stored fields into a panel.
#include "shell/state/case_state.h"

#include <QString>
#include <functional>
#include <vector>

namespace vs {

// Reopens the tab's slot on `q` and makes current the record a cell showed: the stored row the
// cell knew (the tab's opened row), or else the first whose EIndex is the tab's opened key and
// that `matches` accepts. Found by its key alone, the tab's opened row is forgotten. Failures are
// reported under `errTitle`; no record gives "No record found for this case." Returns whether
// one was found.
bool findRecord(int tab, const vp::Query& q, const QString& errTitle,
                const std::function<bool(const vp::Recordset&)>& matches = {});

// A stored value as a control shows it; Null raises VError (the copy skips that control).
QString fieldText(const QVariant& v);

// The entered period fields of tab `tab` (and its durations when `withDuration`) from the
// current row into their controls; each one that fails is passed over silently.
void fillPeriodControls(vp::Recordset& rs, int tab, bool withDuration);

} // namespace vs
