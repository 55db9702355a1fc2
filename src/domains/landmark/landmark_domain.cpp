#include "landmark_domain.h"

#include "interview_record.h"
#include "landmark_records.h"
#include "landmark_timeline.h"
#include "shell/marking/pick_row.h"
#include "shell/records/tab_table.h"

namespace vs {

void registerLandmark()
{
    TabEntry& t = tabEntry(0);
    t.save = savLan;
    t.clearEntry = clrLanDataEntry;
    t.clearRows = clrLanTimeLine;
    t.drawRows = dispLanTimeLine;
    t.leaveBox = "txtLan";
    t.leaveBoxIndex = 0;
    t.rows = {"lblLan"};

    interviewHooks() = {dispRespInfo, clrIWInfo, dispIWInfo, savIWInfo};

    PickRow row;
    row.cells = "lblLan";
    row.tab = 0;
    row.keySlot = &CaseState::gLanEIdx;
    row.show = dispLanDataEntry;
    row.hideBarOnOpen = true;
    row.clear = clrLanDataEntry;
    row.redraw = dispLanTimeLine;
    row.panels = "picLan";
    row.recordset = &CaseState::gRsLan;
    row.endRepaint = false;
    row.errorTitle = "Error-lblLan_Click!";
    bindPickRow(row);
}

} // namespace vs
