#include "employment_timeline.h"

#include "shell/calendar/job_lanes.h"
#include "shell/records/row_click.h"
#include "shell/window/main_window.h"
#include "shell/drawing/cell_drawing.h"
#include "shell/marking/pick_row.h"
#include "shell/records/timeline.h"
#include "platform/controls.h"
#include "shell/window/window_parts.h"
#include "platform/report.h"
#include "shell/layout/control_names.h"

#include <array>

namespace vs {

namespace {
constexpr vp::Control<vp::CellRow> kCueRows[] = {ctl::lblEmpPre4, ctl::lblEmpPre5, ctl::lblEmpPre6};

// A caption of n cells is n × 165 twips wide: each cell's width, not its 160-twip pitch.
constexpr int kCaptionCell = 165;
// The middle of a job's top lane, under the header: a position drawn there hides the header.
constexpr int kHeaderFirstCell = 34;
constexpr int kHeaderLastCell = 39;

vp::Label* header(int job) { return ui().get<vp::Label>(ctl::Label4, job); }

// The job a stored number names, 0 for one without lanes (above 18, or not a whole number).
int jobOf(const QVariant& v) { return storedRowNumber(v, kJobs); }

void drawPosition(vp::Recordset& rs, const StoredPeriod& p, int job, bool top)
{
    vp::CellRow* lane = ui().row(ctl::jobLane(job, top));
    for (int c = p.span.first; c <= p.span.last; ++c) {
        if (c == p.start || c == p.end) continue;
        drawSavedPeriod(*lane, {c, c}, p.key, p.rowId);
        // A bar cell drawn over an earlier position's marker carries its own key, not that one's.
        lane->setTag(c, QString());
    }
    // The end cells keep their background and show the marker letters; they carry the key in
    // the tag so that they open their position too. A one-cell position shows its end marker.
    for (const auto& [c, field] : {std::pair{p.start, "SMarker"}, std::pair{p.end, "EMarker"}}) {
        if (c < 1 || c > vp::kCells) continue;
        lane->setFore(c, CellColour::SavedBlue);
        lane->setTag(c, p.key);
        lane->setRowId(c, p.rowId);
        const QVariant marker = rs.field(field);
        if (!marker.isNull()) lane->setCaption(c, marker.toString());
    }

    vp::CellRow* cap = ui().row(ctl::jobCaptionRow(job, top));
    const int at = p.span.first;
    cap->setCellWidth(at, (p.span.last - p.span.first) * kCaptionCell + kCaptionCell);
    cap->setCellVisible(at, true);
    const QVariant occupation = rs.field("Occupation");
    if (!occupation.isNull()) cap->setCaption(at, occupation.toString());

    vp::Label* head = header(job);
    if (top) {
        bool covered = false;
        for (int c = kHeaderFirstCell; c <= kHeaderLastCell; ++c)
            covered = covered || lane->cell(c).back == CellColour::SavedBlue;
        head->setVisible(!covered);
    }
    // Every position of the job writes the header: it shows the employer of the last one.
    const QVariant employer = rs.field("Employer");
    if (!employer.isNull()) head->setCaption(employer.toString());
    head->setForeColour(CellColour::SavedBlue);
}

QString textOrEmpty(const vp::Recordset& rs, const char* field)
{
    const QVariant v = rs.field(field);
    return v.isNull() ? QString() : v.toString();
}
} // namespace

void dispEmpTimeLine()
{
    const QString title = "Error-dispEmpTimeLine!";
    // The cue colours alternate over all the case's positions, whatever their job; the lanes
    // alternate over the positions of one job.
    int rowNumber = 0;
    std::array<int, kJobs + 1> positions{};
    drawCaseRows(cs().gRsEmp, caseRows("tblEmployment", "SIndex"), title, clrEmpTimeLine,
                 [&](vp::Recordset& rs, const StoredPeriod& p) {
                     ++rowNumber;
                     const vp::Colour cue = rowNumber % 2 == 1 ? CellColour::SelectYellow : CellColour::FlagGreen;
                     const QString text = textOrEmpty(rs, "Occupation") + ", " + textOrEmpty(rs, "Employer");
                     for (int c = p.span.first; c <= p.span.last; ++c) showCueCell(kCueRows, c, text, cue);

                     const int job = jobOf(rs.field("JobNum"));
                     if (job == 0) return;
                     ++positions.at(size_t(job));
                     drawPosition(rs, p, job, positions.at(size_t(job)) % 2 == 1);
                 });
    // Marked afresh only over drawn positions: the cells of the last marking serve until then.
    if (rowNumber > 0)
        vp::reportStep(title, cs().gErrMsg, [] { markUnempOverlap(windowPart<DrawnLanes>().insideSpell); });
}

void clrEmpTimeLine()
{
    for (int job = 1; job <= kJobs; ++job) {
        for (const bool top : {true, false}) {
            // Caption elements keep their place, size and visibility; only their text goes.
            vp::CellRow* cap = ui().row(ctl::jobCaptionRow(job, top));
            for (int c = 1; c <= vp::kCells; ++c) cap->setCaption(c, QString());
            const vp::Control<vp::CellRow>& lane = ctl::jobLane(job, top);
            clearBarRow(*ui().row(lane));
            dropPendingStart(lane);
        }
    }
    hideCueRows(kCueRows);
    // The headers' visibility is left as the last drawing decided it.
    for (int job = 1; job <= kJobs; ++job) {
        header(job)->setForeColour(0);
        header(job)->setCaption(QString("Job# %1").arg(job));
    }
}

} // namespace vs
