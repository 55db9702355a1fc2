#include "timeaway_domain.h"

#include "timeaway_stars.h"
#include "timeaway_timeline.h"
#include "shell/window/main_window.h"
#include "shell/records/domain.h"

namespace vs {

namespace {

constexpr int kTab = 5;

QWidget* typeList() { return ui().get("ListBox1", 1); }

} // namespace

void registerTimeAway()
{
    Domain d(kTab, "picTA", "tblTimeAway", &CaseState::gRsTA, &CaseState::gTAEIdx, "TA");
    d.fields = {{"Note", "txtTA"}};

    // One row per kind; the type a row stands for is written into the spells marked on it.
    const QStringList titles = {"Error-lblTA_Click!", "Error-lblTA2_Click!", "Error-lblTA3_Click!",
                                "Error-lblTA4_Click!", "Error-lblTA5_Click!"};
    for (qsizetype i = 0; i < kTARows.size(); ++i) {
        MarkRow r(kTARows.at(i), titles.at(i));
        r.type = kTATypes.at(i);
        d.rows.push_back(r);
    }
    // A red cell is a saved spell in conflict and opens like a blue one.
    d.rules.openColours = {CellColour::SavedBlue, CellColour::ConflictRed};
    d.rules.hideBarOnOpen = true;
    d.rules.beforeClick = [](const MarkRow& r) { cs().gTAType = r.type; };
    d.rules.paintStart = [](const MarkRow&, vp::CellRow& row, int k) { starIfTaken(row, k); };
    // Saved cells inside the range turn yellow like the others; the star tells them apart.
    d.rules.paintRange = [](const MarkRow&, vp::CellRow& row, int k) { row.setBack(k, CellColour::SelectYellow); };
    d.rules.afterRangeCell = [](const MarkRow&, vp::CellRow& row, int k) { starIfTaken(row, k); };
    // The type list goes when the panel opens: a choice in it would begin a second spell.
    d.rules.beforeAdd = [](const MarkRow&) { typeList()->setVisible(false); };
    d.rules.fillNewRow = [](const MarkRow&, vp::Recordset& rs) { rs.setField("Type", cs().gTAType); };
    // Two kinds ending in the same cell share a key: the row clicked tells which one is meant.
    d.matches = [](const vp::Recordset& rs) { return rs.field("Type").toString() == cs().gTAType; };
    d.afterOpen = [] {
        typeList()->setVisible(false);
        starOpenedConflicts();
    };
    d.turnBack = turnBackTACell;

    d.drawRows = dispTATimeLine;
    d.clearRows = clrTATimeLine;
    // New shows or hides the type list; a choice in it begins a spell of that type.
    d.beginNew = [] { typeList()->setVisible(typeList()->isHidden()); };
    d.beginFromList = [](int selected) {
        // The list begins no second spell over one already pending.
        if (pendingOn(kTab) || selected < 0 || selected >= kTATypes.size()) return;
        beginPendingRow(kTab).setField("Type", kTATypes.at(selected));
        typeList()->setVisible(false);
    };
    d.typeList = 1;
    registerDomain(d);
}

} // namespace vs
