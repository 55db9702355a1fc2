#pragma once
// Finding the record under a clicked cell and copying stored fields into a panel.
#include "shell/records/domain.h"

#include <QString>
#include <optional>
#include <vector>

namespace vs {

// Reopens the tab's slot on the domain's case rows and makes current the record the clicked cell
// showed: the stored row the cell knew (`cell.rowId`), or else the first whose EIndex is
// `cell.key` and that the domain's `matches` accepts. Failures are reported under the domain's
// open title; no record gives "No record found for this case." Returns the record found, its row
// id 0 when it was found by its key alone; none when no record was found.
std::optional<Opened> findRecord(const Domain& d, Opened cell);

// A stored value as a control shows it; Null raises VError (the copy skips that control).
QString fieldText(const QVariant& v);

// The entered period fields of tab `tab` (and its durations when `withDuration`) from the
// current row into their controls; each one that fails is passed over silently.
void fillPeriodControls(vp::Recordset& rs, int tab, bool withDuration);

} // namespace vs
