/*
 * Landmark events of the open case in tblLandmark. savLan stores the Event and Note boxes (txtLan
 * 0 and 1) through the shared record store. dispLanDataEntry finds the clicked event by gLanEIdx
 * and gOpenRowId and copies it into the panel. clrLanDataEntry empties the panel.
 */
#include "landmark_records.h"

#include "landmark_timeline.h"
#include "shell/calendar/cell_drawing.h"
#include "shell/marking/date_fields.h"
#include "shell/app/main_window.h"
#include "shell/records/record_open.h"
#include "shell/records/record_save.h"
#include "platform/report.h"

namespace vs {

namespace {
constexpr int kTab = 0;

vp::Query caseLandmarks() { return {"tblLandmark", "SampleID=?", {cs().gSampleID}, {}}; }
} // namespace

bool savLan()
{
    return saveRecord(kTab, "Error-savLan!", true,
                      {{"Event", [] { return QVariant(ui().text("txtLan", 0)); }},
                       {"Note", [] { return QVariant(ui().text("txtLan", 1)); }}});
}

bool dispLanDataEntry()
{
    CaseState& s = cs();
    const bool found = findRecord(s.gRsLan, caseLandmarks(), s.gLanEIdx, s.gOpenRowId, "Error-dispLanDataEntry!");
    if (found) fillLanDataEntry();
    // The opened event is highlighted on lblLan whether or not it was found, and a failure there
    // is reported under the same title through gErrMsg.
    vp::reportStep("Error-dispLanDataEntry!", s.gErrMsg, [&] {
        highlightOpened({"lblLan"}, s.gLanEIdx);
    });
    return found;
}

void fillLanDataEntry()
{
    fillRecordPanel(kTab, clrLanDataEntry, true, {{"Event", "txtLan", 0}, {"Note", "txtLan", 1}});
}

void clrLanDataEntry()
{
    clrDateEntry();
    ui().setText("txtLan", QString(), 0);
    ui().setText("txtLan", QString(), 1);
    // A new event never inherits the durations of the one shown before.
    for (const char* box : {"txtDD", "txtWW", "txtMM", "txtYY"}) ui().setText(box, QString(), kTab);
}

} // namespace vs
