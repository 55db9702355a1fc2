/*
 * Draws the case's tblLandmark rows. Each stored event's span goes on lblLan. An event whose start
 * lies on the calendar also shows its Event text in the landmark cue rows at its start cell.
 * Clearing empties the bar, drops a pending start and hides the cue rows.
 */
#include "landmark_timeline.h"

#include "shell/records/row_click.h"
#include "shell/drawing/cell_drawing.h"
#include "shell/window/main_window.h"
#include "shell/marking/pick_row.h"
#include "shell/records/timeline.h"
#include "platform/report.h"
#include "shell/layout/control_names.h"

namespace vs {

namespace {
constexpr vp::Control<vp::CellRow> kCueRows[] = {ctl::lblLanPre1, ctl::lblLanPre2, ctl::lblLanPre3,
                                                 ctl::lblLanPre4, ctl::lblLanPre5, ctl::lblLanPre6};
}

void dispLanTimeLine()
{
    const QString title = "Error-dispLanTimeLine!";
    drawCaseRows(cs().gRsLan, caseRows("tblLandmark"), title, clrLanTimeLine,
                 [row = ui().row(ctl::lblLan)](vp::Recordset& rs, const StoredPeriod& p) {
                     if (!p.span.empty()) drawSavedPeriod(*row, p.span, p.key, p.rowId);
                     // An event starting off the calendar gets no cue.
                     if (!p.startOnCalendar()) return;
                     showCueCell(kCueRows, p.start, rs.field(QStringLiteral("Event")).toString());
                 });
}

void clrLanTimeLine()
{
    vp::CellRow* row = ui().row(ctl::lblLan);
    clearBarRow(*row);
    dropPendingStart(ctl::lblLan);
    hideCueRows(kCueRows);
}

} // namespace vs
