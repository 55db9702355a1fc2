#include "position_number.h"

#include "shell/drawing/cell_drawing.h"
#include "shell/state/case_state.h"
#include "platform/action.h"
#include "platform/report.h"
#include "platform/services.h"

#include <algorithm>

namespace vs {

namespace {
// The highest number a position can have: the position number is a 16-bit whole number.
constexpr int kHighestPosition = 32767;
} // namespace

NextPosition nextPosition(int job)
{
    const QString title = "Error-getPosNumAndEmployer!";
    CaseState& s = cs();
    RecordsetSlot& slot = s.gRsEmp;
    // A number left from an earlier position would be stored with this one.
    s.gPosNum = 0;
    const bool opened = vp::reportStep(title, s.gErrMsg, [&] {
        slot = vp::Recordset::open(
            db(), {"tblEmployment", "SampleID=? AND JobNum=?", {s.gSampleID, QString::number(job)}, {}});
    });
    if (!opened) return {0, s.gEmployer};
    vp::reportStep(title, s.gErrMsg, [&] {
        if (slot->recordCount() == 0) {
            s.gPosNum = 1;
            s.gEmployer = QString();
            return;
        }
        // One above the highest stored: a count would repeat a number after a delete. A stored
        // value that is no position number (99999999, 2.5, a text) is passed over.
        int highest = 0;
        for (slot->moveFirst(); !slot->eof(); slot->moveNext())
            highest = std::max(highest, storedRowNumber(slot->field("PosNum"), kHighestPosition));
        if (highest < kHighestPosition) {
            s.gPosNum = qint16(highest + 1);
        } else if (vp::mayReport()) {
            vp::notePlainReport();
            vp::msgBox(QString("Job %1 already has a position numbered %2, the highest number a position can "
                               "have, so no further position can be added to it.")
                           .arg(job)
                           .arg(kHighestPosition),
                       vp::MsgButtons::Ok, vp::MsgIcon::Information);
        }
        slot->moveFirst();
        // The job's first position proposes its employer; a position stored without one, none.
        const QVariant employer = slot->field("Employer");
        s.gEmployer = employer.isNull() ? QString() : employer.toString();
    });
    return {s.gPosNum, s.gEmployer};
}

} // namespace vs
