#pragma once
// The clicks on a domain's calendar rows. A cell that shows a stored record opens it (while the
// row's rules allow), otherwise the first click marks the start and the second the end, which
// begins a pending row in the tab's slot.
#include "shell/marking/pick_row.h"
#include "shell/layout/domain_tab.h"

#include <QHash>
#include <QString>
#include <memory>

namespace vs {

// One bound row: its tab, its own values and its click state.
struct BoundRow {
    BoundRow(DomainTab tab, MarkRow row) : tab(tab), row(std::move(row)) {}
    DomainTab tab;
    MarkRow row;
    PickState state;
};
using RowBindings = QHash<QString, std::shared_ptr<BoundRow>>;

// Binds a row of the tab's domain: its clicks run the protocol from now on. The row keeps its
// PickState for the window's life.
void bindPickRow(DomainTab tab, const MarkRow& row);
// The state of a bound row (tests read it).
const PickState& pickState(const QString& rowName);
// Runs one click on cell i of a bound row, as the row's click event does.
void clickCell(const QString& rowName, int i);
// Ends a start left pending on a row whose cells were cleared (the screen no longer shows it).
void dropPendingStart(const vp::Control<vp::CellRow>& row);

} // namespace vs
