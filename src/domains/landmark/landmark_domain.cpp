#include "landmark_domain.h"

#include "interview_record.h"
#include "landmark_timeline.h"
#include "shell/records/domain_defaults.h"
#include "shell/records/domain.h"
#include "platform/report.h"
#include "shell/layout/control_names.h"

namespace vs {

void registerLandmark()
{
    Domain d(DomainTab::Landmark, ctl::picLan, "tblLandmark", &CaseState::gRsLan, &CaseState::gLanEIdx, "Lan");
    d.rows = {{ctl::lblLan, "Error-lblLan_Click!"}};
    d.rules.hideBarOnOpen = true;
    d.leaveBox = ctl::txtLan; // the event
    d.leaveBoxIndex = 0;
    d.drawRows = dispLanTimeLine;
    d.clearRows = clrLanTimeLine;
    // The interview record lives on this tab: shown on entering it, stored on leaving it.
    // Details the store refused stay in their boxes as typed, not reloaded over; details the file
    // does not let be read again (another program holds it) stay as they were shown.
    d.enter = [] {
        if (!iwUnsaved() && vp::skipStep([] { vp::Recordset::open(db(), caseRows("tblRespondent")); })) {
            clrIWInfo();
            dispIWInfo();
        }
        drawTabAfresh(DomainTab::Landmark);
    };
    d.settle = [] {
        const bool settled = settlePending(DomainTab::Landmark);
        QString errText;
        const bool stored = vp::reportStep("Error-savIWInfo!", errText, savIWInfo);
        return settled && stored;
    };
    d.holdsUnsaved = iwUnsaved;
    d.holdsTyped = iwTyped;
    // The landmark tab shows the interview record where the other tabs show the heading strip.
    d.showsHeading = false;
    registerDomain(d);
    interviewHooks() = {dispRespInfo, clrIWInfo, dispIWInfo, savIWInfo};
}

} // namespace vs
