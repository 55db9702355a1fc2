#include "residence_domain.h"

#include "residence_records.h"
#include "residence_timeline.h"
#include "shell/marking/pick_row.h"
#include "shell/records/tab_table.h"

namespace vs {

void registerResidence()
{
    TabEntry& t = tabEntry(1);
    t.save = savResAdd;
    t.clearEntry = clrResAddDataEntry;
    t.clearRows = clrResAddTimeLine;
    t.drawRows = dispResAddTimeLine;
    t.leaveBox = "txtRes"; // the city
    t.leaveBoxIndex = 1;
    t.rows = {"lblAddT", "lblAddB"};

    // Both rows show the one table; they differ in the title of their reports and in the bottom
    // row painting its end cell yellow again after the range.
    PickRow row;
    row.tab = 1;
    row.keySlot = &CaseState::gResAddEIdx;
    row.show = dispResAddDataEntry;
    row.hideBarOnOpen = false; // the fill uncovers the panel itself
    row.clear = clrResAddDataEntry;
    row.redraw = dispResAddTimeLine;
    row.panels = "picRes";
    row.recordset = &CaseState::gRsResAdd;

    row.cells = "lblAddT";
    row.endRepaint = false;
    row.errorTitle = "Error-lblAddT_Click!";
    bindPickRow(row);

    row.cells = "lblAddB";
    row.endRepaint = true;
    row.errorTitle = "Error-lblAddB_Click!";
    bindPickRow(row);
}

} // namespace vs
