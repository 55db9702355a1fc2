#include "position_number.h"

#include "shell/state/case_state.h"
#include "platform/convert.h"
#include "platform/report.h"

#include <algorithm>

namespace vs {

void getPosNumAndEmployer()
{
    const QString title = "Error-getPosNumAndEmployer!";
    CaseState& s = cs();
    RecordsetSlot& slot = s.gRsEmp;
    const bool opened = vp::reportStep(title, s.gErrMsg, [&] {
        slot = vp::Recordset::open(
            db(), {"tblEmployment", "SampleID=? AND JobNum=?", {s.gSampleID, QString::number(s.gJobNum)}, {}});
    });
    if (!opened) return;
    vp::reportStep(title, s.gErrMsg, [&] {
        if (slot->recordCount() == 0) {
            s.gPosNum = 1;
            s.gEmployer = QString();
            return;
        }
        // One above the highest stored: a count would repeat a number after a delete.
        double highest = 0;
        for (slot->moveFirst(); !slot->eof(); slot->moveNext()) {
            const QVariant v = slot->field("PosNum");
            if (!v.isNull()) highest = std::max(highest, vp::val(v.toString()));
        }
        s.gPosNum = qint16(vp::cint(highest) + 1);
        slot->moveFirst();
        // The job's first position proposes its employer; a position stored without one, none.
        const QVariant employer = slot->field("Employer");
        s.gEmployer = employer.isNull() ? QString() : employer.toString();
    });
}

} // namespace vs
