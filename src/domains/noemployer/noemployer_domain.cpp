#include "noemployer_domain.h"

#include "noemployer_rows.h"
#include "noemployer_stars.h"
#include "noemployer_timeline.h"
#include "shell/records/domain.h"
#include "shell/layout/control_names.h"

namespace vs {

void registerNoEmployer()
{
    Domain d(DomainTab::NoEmployer, ctl::picUnemp, "tblUnemployment", &CaseState::gRsUnemp, &CaseState::gUnempEIdx,
             "Unemp");

    MarkRow looking(kLookingRow, "Error-lblUnemp_Click!");
    looking.type = "Looking";
    MarkRow notLooking(kNotLookingRow, "Error-lblUnemp2_Click!");
    notLooking.type = "Not Looking";
    d.rows = {looking, notLooking};

    // Both rows share the keys (a spell's end cell): a spell is the one of the row clicked.
    typedRows(d, &CaseState::gUnempType);
    // A red cell is a spell in conflict and opens like a blue one.
    d.rules.openColours = {CellColour::SavedBlue, CellColour::ConflictRed};
    d.rules.hideBarOnOpen = true;
    d.rules.paintStart = starStartCell;
    d.rules.afterRangeCell = starRangeCell;
    d.openedRows = [] { return RowList{rowOfType(cs().gUnempType)}; };
    d.afterOpen = starOpenedSpell;

    d.drawRows = dispUnempTimeLine;
    d.clearRows = clrUnempTimeLine;
    // Stars replace the keys of the cells they mark, so only a redraw turns an opened spell back.
    d.cancelRedraws = true;

    // The type list begins spells of its two types.
    typeList(d, 0, {"Looking", "Not Looking"});
    registerDomain(d);
}

} // namespace vs
