#include "residence_domain.h"

#include "residence_timeline.h"
#include "shell/records/domain.h"
#include "shell/layout/control_names.h"

namespace vs {

void registerResidence()
{
    Domain d(DomainTab::Residence, ctl::picRes, "tblAddress", &CaseState::gRsResAdd, &CaseState::gResAddEIdx, "ResAdd");
    // Both rows show the one table; the bottom row paints its end cell yellow again after the range.
    d.rows = {{ctl::lblAddT, "Error-lblAddT_Click!"}, {ctl::lblAddB, "Error-lblAddB_Click!"}};
    d.rows.back().endRepaint = true;
    d.leaveBox = ctl::txtRes; // the city
    d.leaveBoxIndex = 1;
    d.drawRows = dispResAddTimeLine;
    d.clearRows = clrResAddTimeLine;
    registerDomain(d);
}

} // namespace vs
