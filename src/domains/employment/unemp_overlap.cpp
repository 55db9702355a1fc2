#include "unemp_overlap.h"

#include "job_lanes.h"
#include "shell/window/main_window.h"
#include "shell/drawing/cell_drawing.h"
#include "shell/state/case_state.h"
#include "platform/report.h"

#include <array>

namespace vs {

namespace {
std::array<bool, vp::kCells + 1>& marked()
{
    static std::array<bool, vp::kCells + 1> cells{};
    return cells;
}
} // namespace

void markUnempOverlap()
{
    marked().fill(false);
    // A recordset of its own: a spell pending on the no-employer tab is not dropped by a redraw
    // of the jobs.
    const std::unique_ptr<vp::Recordset> spells = vp::Recordset::open(db(), caseRows("tblUnemployment"));
    if (spells->recordCount() == 0) return;

    std::vector<vp::CellRow*> lanes;
    for (const QString& name : allJobLanes()) lanes.push_back(ui().row(name));

    // A spell that cannot be read is reported and the others are still marked; one reaching
    // past the calendar marks the cells it has on it.
    for (spells->moveFirst(); !spells->eof(); spells->moveNext()) {
        vp::reportStep("Error-dispEmpTimeLine!", cs().gErrMsg, [&] {
            const int e = storedIndex(spells->field("EIndex"));
            const int s = storedIndex(spells->field("SIndex"));
            const CellSpan span = spanOf(s, e);
            for (int c = span.first; c <= span.last; ++c) {
                marked().at(size_t(c)) = true;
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
}

bool insideMarkedSpell(int c) { return c >= 1 && c <= vp::kCells && marked().at(size_t(c)); }

} // namespace vs
