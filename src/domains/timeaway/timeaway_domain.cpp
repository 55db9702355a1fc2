#include "timeaway_domain.h"

#include "timeaway_stars.h"
#include "timeaway_timeline.h"
#include "shell/records/domain.h"
#include "shell/layout/control_names.h"

namespace vs {

void registerTimeAway()
{
    Domain d(DomainTab::TimeAway, ctl::picTA, "tblTimeAway", &CaseState::gRsTA, &CaseState::gTAEIdx, "TA");

    // One row per kind; the type a row stands for is written into the spells marked on it.
    QStringList types;
    for (const TimeAwayKind& kind : kTimeAwayKinds) {
        MarkRow r(kind.row, "Error-" + kind.row.name() + "_Click!");
        r.type = kind.stored;
        d.rows.push_back(r);
        types << kind.stored;
    }
    // A red cell is a saved spell in conflict and opens like a blue one.
    d.rules.openColours = {CellColour::SavedBlue, CellColour::ConflictRed};
    d.rules.hideBarOnOpen = true;
    d.rules.paintStart = [](const MarkRow&, vp::CellRow& row, int k) { starIfTaken(row, k); };
    // Saved cells inside the range turn yellow like the others; the star tells them apart.
    d.rules.paintRange = [](const MarkRow&, vp::CellRow& row, int k) { row.setBack(k, CellColour::SelectYellow); };
    d.rules.afterRangeCell = [](const MarkRow&, vp::CellRow& row, int k) { starIfTaken(row, k); };
    // Two kinds ending in the same cell share a key: the row clicked tells which one is meant.
    typedRows(d, &CaseState::gTAType);
    d.afterOpen = starOpenedConflicts;
    d.turnBack = turnBackTACell;

    d.drawRows = dispTATimeLine;
    d.clearRows = clrTATimeLine;
    // The type list begins spells of the five kinds, in the rows' order.
    typeList(d, 1, types);
    registerDomain(d);
}

} // namespace vs
