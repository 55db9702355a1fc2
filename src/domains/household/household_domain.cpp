#include "household_domain.h"

#include "shell/records/domain.h"

namespace vs {

void registerHousehold()
{
    Domain d;
    d.tab = 2;
    d.panel = "picHH";
    d.table = "tblHHComposition";
    d.slot = &CaseState::gRsHH;
    d.keySlot = &CaseState::gHHEIdx;
    d.saveTitle = "Error-savHH!";
    d.openTitle = "Error-dispHHDataEntry!";
    // New: the next member, one above the highest stored; a case with no members begins none.
    d.beginNew = [] {
        const int next = nextNumber(2, "PerNum");
        if (next == 0) return;
        cs().gPerNum = qint16(next);
        beginPendingRow(2).setField("PerNum", QString::number(next));
    };
    registerDomain(d);
}

} // namespace vs
