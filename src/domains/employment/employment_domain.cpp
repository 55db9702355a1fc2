#include "employment_domain.h"

#include "employment_timeline.h"
#include "shell/calendar/job_lanes.h"
#include "position_number.h"
#include "shell/window/main_window.h"
#include "shell/drawing/cell_drawing.h"
#include "shell/records/domain.h"
#include "shell/window/window_parts.h"
#include "platform/report.h"
#include "platform/services.h"
#include "shell/layout/control_names.h"

namespace vs {

namespace {

// Each lane's error title, spelt as its click handler has always spelt it.
struct LaneTitles {
    int job;
    const char* top;
    const char* bottom;
};
const LaneTitles kLaneTitles[kJobs] = {
    {1, "Error-lblEmpT_Click!", "Error-lblEmpB_Click!"},      {2, "Error-lblEmp2T_Click!", "Error-lblEmp2B_Click!"},
    {3, "Error-lblEmp3T_Click!", "Error-lblEmp3B_Click!"},    {4, "Error-lblemp4t_Click!", "Error-lblemp4b_Click!"},
    {5, "Error-lblemp5t_Click!", "Error-lblemp5b_Click!"},    {6, "Error-lblemp6T_Click!", "Error-lblemp6B_Click!"},
    {7, "Error-lblemp7T_Click!", "Error-lblemp7B_Click!"},    {8, "Error-lblemp8T_Click!", "Error-lblemp8B_Click!"},
    {9, "Error-lblemp9T_Click!", "Error-lblemp9B_Click!"},    {10, "Error-lblemp10T_Click!", "Error-lblemp10B_Click!"},
    {11, "Error-lblemp11T_Click!", "Error-lblemp11B_Click!"}, {12, "Error-lblemp12t_Click!", "Error-lblemp12b_Click!"},
    {13, "Error-lblemp13t_Click!", "Error-lblemp13b_Click!"}, {14, "Error-lblemp14t_Click!", "Error-lblemp14b_Click!"},
    {15, "Error-lblemp15t_Click!", "Error-lblemp15b_Click!"}, {16, "Error-lblemp16t_Click!", "Error-lblemp16b_Click!"},
    {17, "Error-lblemp17t_Click!", "Error-lblemp17b_Click!"}, {18, "Error-lblemp18t_Click!", "Error-lblemp18b_Click!"},
};
constexpr int kTopLane = 1;
constexpr int kBottomLane = 2;

// The opened position's end cells keep their look: their letters stay readable on their
// background while the rest of the position shows yellow; those inside a spell without an
// employer keep their red letters.
void restoreMarkerCells(const SpellCells& insideSpell)
{
    for (const bool top : {true, false}) {
        vp::CellRow* lane = ui().row(ctl::jobLane(cs().gJobNum, top));
        for (int c = 1; c <= vp::kCells; ++c) {
            const vp::Cell& cell = lane->cell(c);
            if (cell.back != CellColour::SelectYellow || cell.tag.isEmpty()) continue;
            lane->setBack(c, seasonColour(c));
            lane->setFore(c, insideSpell.test(size_t(c)) ? CellColour::ConflictRed : CellColour::SavedBlue);
        }
    }
}

MarkRules laneRules()
{
    // A drawn position opens from any of its cells that is not red.
    MarkRules r = markerRowRules();
    r.beforeClick = [](const MarkRow& row) { cs().gJobNum = qint16(row.number); };
    // The job's next position is found before its row is added (the read reopens the job's rows),
    // and its number handed to the new row.
    r.beforeAdd = [](const MarkRow& row) {
        const NextPosition next = nextPosition(row.number);
        ui().setText(ctl::txtEmp, next.employer, 0);
        return next.number;
    };
    r.fillNewRow = [](const MarkRow& row, vp::Recordset& rs, int position) {
        // Without a number of its own the position is not begun (it would be stored with a wrong
        // one): the lanes show what is stored and the panel stays closed.
        if (position < 1) {
            rs.cancelUpdate();
            restorePanels(DomainTab::Employment);
            dispEmpTimeLine();
            return;
        }
        rs.setField("JobNum", QString::number(row.number));
        rs.setField("PosNum", QString::number(position));
    };
    return r;
}

} // namespace

void registerEmployment()
{
    Domain d(DomainTab::Employment, ctl::picEmp, "tblEmployment", &CaseState::gRsEmp, &CaseState::gEmpEIdx, "Emp");
    d.afterOpen = [] { restoreMarkerCells(windowPart<DrawnLanes>().insideSpell); };
    // A position is looked for among its job's rows only.
    d.caseQuery = [] {
        return vp::Query{
            "tblEmployment", "SampleID=? AND JobNum=?", {cs().gSampleID, QString::number(cs().gJobNum)}, {}};
    };
    for (const LaneTitles& t : kLaneTitles) {
        d.rows.emplace_back(ctl::jobLane(t.job, true), t.top, t.job, kTopLane);
        d.rows.emplace_back(ctl::jobLane(t.job, false), t.bottom, t.job, kBottomLane);
    }
    d.rules = laneRules();
    d.drawRows = dispEmpTimeLine;
    d.clearRows = clrEmpTimeLine;
    // The lanes follow the positions' order, so Cancel draws them afresh.
    d.cancelRedraws = true;
    // New Job: the next job, one above the highest stored, at its first position; a case with no
    // jobs begins none, and a job beyond the last pair of lanes none either.
    d.beginNew = [] {
        if (const int next = beginNumberedRow(DomainTab::Employment, "JobNum", kJobs, "All 18 job rows are in use.")) {
            cs().gJobNum = qint16(next);
            cs().gRsEmp->setField("PosNum", "1");
        }
    };
    registerDomain(d);
}

} // namespace vs
