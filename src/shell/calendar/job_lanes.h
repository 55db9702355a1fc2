#pragma once
// The names of a job's calendar rows as the grid builds them (code that draws on them reaches them
// through ctl::jobLane and ctl::jobCaptionRow, made from these names once):
// job 1's carry no number (lblEmpT, lblEmpTCap); from job 2 the lanes put it before the
// lane letter (lblEmp2T) and the caption rows at the end (lblEmpTCap2).
#include <QString>

namespace vs {

constexpr int kJobs = 18;

inline QString jobLane(int job, bool top)
{
    const QString n = job == 1 ? QString() : QString::number(job);
    return "lblEmp" + n + (top ? "T" : "B");
}

inline QString jobCaptionRow(int job, bool top)
{
    const QString n = job == 1 ? QString() : QString::number(job);
    return QString(top ? "lblEmpTCap" : "lblEmpBCap") + n;
}

} // namespace vs
