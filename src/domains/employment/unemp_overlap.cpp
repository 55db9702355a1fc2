#include "unemp_overlap.h"

#include "shell/calendar/job_lanes.h"
#include "shell/window/main_window.h"
#include "shell/drawing/cell_drawing.h"
#include "shell/records/timeline.h"
#include "shell/state/case_state.h"
#include "shell/layout/control_names.h"

namespace vs {

void markUnempOverlap(SpellCells& inside)
{
    inside.reset();
    std::vector<vp::CellRow*> lanes;
    for (int job = 1; job <= kJobs; ++job)
        for (const bool top : {true, false}) lanes.push_back(ui().row(ctl::jobLane(job, top)));

    // A recordset of its own: a spell pending on the no-employer tab is not dropped by a redraw
    // of the jobs. The spells are read as their own tab reads them, so a spell that cannot be
    // read is told with that tab's rows, once, and the others are still marked; one reaching
    // past the calendar marks the cells it has on it.
    RecordsetSlot spells;
    drawCaseRows(
        spells, caseRows("tblUnemployment"), "Error-dispEmpTimeLine!", [] {},
        [&](vp::Recordset&, const StoredPeriod& p) {
            for (int c = p.span.first; c <= p.span.last; ++c) {
                inside.set(size_t(c));
                for (vp::CellRow* lane : lanes) {
                    const vp::Cell& cell = lane->cell(c);
                    if (!cell.caption.isEmpty()) lane->setFore(c, CellColour::ConflictRed);
                    if (cell.back == CellColour::SavedBlue) {
                        lane->setBack(c, CellColour::ConflictRed);
                        lane->setFore(c, CellColour::ConflictRed);
                    }
                }
            }
        });
}

} // namespace vs
