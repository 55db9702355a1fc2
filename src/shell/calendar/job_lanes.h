#pragma once
// The names of a job's calendar rows, used by the grid that builds them and the jobs that draw
// on them: job 1's carry no number (lblEmpT, lblEmpTCap); from job 2 the lanes put it before the
// lane letter (lblEmp2T) and the caption rows at the end (lblEmpTCap2).
#include <QString>
#include <QStringList>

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

// Every lane of every job, top before bottom.
inline QStringList allJobLanes()
{
    QStringList lanes;
    for (int job = 1; job <= kJobs; ++job) lanes << jobLane(job, true) << jobLane(job, false);
    return lanes;
}

} // namespace vs
