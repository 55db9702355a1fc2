#include "household_member.h"

#include "shell/state/case_state.h"
#include "platform/convert.h"
#include "platform/error.h"
#include "platform/report.h"

namespace vs {

namespace {
QString nameOf(const QVariant& v) { return !v.isValid() || v.isNull() ? QString() : v.toString(); }

// An age that is missing or no 16-bit whole number pre-fills 0.
qint16 ageOf(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return 0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok) return 0;
    try {
        return vp::cint(d);
    } catch (const vp::VError&) {
        return 0;
    }
}
} // namespace

void getHHName()
{
    CaseState& s = cs();
    // Nothing of the member shown before carries over to this one.
    s.gHHFName.clear();
    s.gHHLName.clear();
    s.gHHAge = 0;
    s.gHHCurAge = 0;
    vp::reportStep("Error-getHHName!", s.gErrMsg, [&] {
        s.gRsHH = vp::Recordset::open(
            db(), {"tblHHComposition", "SampleID=? AND PerNum=?", {s.gSampleID, QString::number(s.gPerNum)}, {}});
        vp::Recordset& rs = *s.gRsHH;
        if (rs.recordCount() == 0) return;
        rs.moveFirst();
        s.gHHFName = nameOf(rs.field("FName"));
        s.gHHLName = nameOf(rs.field("LName"));
        s.gHHAge = ageOf(rs.field("Age"));
        s.gHHCurAge = ageOf(rs.field("CurAge"));
    });
}

} // namespace vs
