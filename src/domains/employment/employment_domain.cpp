#include "employment_domain.h"

#include "shell/records/domain.h"

namespace vs {

void registerEmployment()
{
    Domain d;
    d.tab = 3;
    d.panel = "picEmp";
    d.table = "tblEmployment";
    d.slot = &CaseState::gRsEmp;
    d.keySlot = &CaseState::gEmpEIdx;
    d.saveTitle = "Error-savEmp!";
    d.openTitle = "Error-dispEmpDataEntry!";
    // New Job: the next job, one above the highest stored, at its first position; a case with no
    // jobs begins none.
    d.beginNew = [] {
        const int next = nextNumber(3, "JobNum");
        if (next == 0) return;
        cs().gJobNum = qint16(next);
        vp::Recordset& rs = beginPendingRow(3);
        rs.setField("JobNum", QString::number(next));
        rs.setField("PosNum", "1");
    };
    registerDomain(d);
}

} // namespace vs
