#include "noemployer_domain.h"

#include "noemployer_rows.h"
#include "noemployer_stars.h"
#include "noemployer_timeline.h"
#include "shell/window/main_window.h"
#include "shell/records/domain.h"

namespace vs {

namespace {

constexpr int kTab = 4;

void hideTypeList() { ui().get("ListBox1", 0)->setVisible(false); }

} // namespace

void registerNoEmployer()
{
    Domain d(kTab, "picUnemp", "tblUnemployment", &CaseState::gRsUnemp, &CaseState::gUnempEIdx, "Unemp");
    d.fields = {{"Note", "txtUnemp"}};

    MarkRow looking(kLookingRow, "Error-lblUnemp_Click!");
    looking.type = "Looking";
    MarkRow notLooking(kNotLookingRow, "Error-lblUnemp2_Click!");
    notLooking.type = "Not Looking";
    d.rows = {looking, notLooking};

    // A red cell is a spell in conflict and opens like a blue one.
    d.rules.openColours = {CellColour::SavedBlue, CellColour::ConflictRed};
    d.rules.hideBarOnOpen = true;
    d.rules.beforeClick = [](const MarkRow& r) { cs().gUnempType = r.type; };
    d.rules.paintStart = starStartCell;
    d.rules.afterRangeCell = starRangeCell;
    // The list would lie over the panel the end click opens.
    d.rules.beforeAdd = [](const MarkRow&) { hideTypeList(); };
    d.rules.fillNewRow = [](const MarkRow& r, vp::Recordset& rs) { rs.setField("Type", r.type); };
    // Both rows share the keys (a spell's end cell): a spell is the one of the row clicked.
    d.matches = [](const vp::Recordset& rs) { return rs.field("Type").toString() == cs().gUnempType; };
    d.openedRows = [] { return QStringList{rowOfType(cs().gUnempType)}; };
    d.afterOpen = [] {
        hideTypeList();
        starOpenedSpell();
    };

    d.drawRows = dispUnempTimeLine;
    d.clearRows = clrUnempTimeLine;
    // Stars replace the keys of the cells they mark, so only a redraw turns an opened spell back.
    d.cancelRedraws = true;

    // New shows or hides the type list; a choice in it begins a spell of that type.
    d.beginNew = [] {
        QWidget* list = ui().get("ListBox1", 0);
        list->setVisible(list->isHidden());
    };
    d.beginFromList = [](int selected) {
        // A spell pending already would be dropped by a new one.
        if (pendingOn(kTab)) return;
        beginPendingRow(kTab).setField("Type", selected == 0 ? "Looking" : "Not Looking");
        hideTypeList();
    };
    d.typeList = 0;
    registerDomain(d);
}

} // namespace vs
