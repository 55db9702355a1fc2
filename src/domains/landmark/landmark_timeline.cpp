#include "landmark_timeline.h"

#include "shell/records/row_click.h"
#include "shell/drawing/cell_drawing.h"
#include "shell/window/main_window.h"
#include "shell/marking/pick_row.h"
#include "shell/records/timeline.h"
#include "platform/report.h"

namespace vs {

namespace {
const QStringList kCueRows = {"lblLanPre1", "lblLanPre2", "lblLanPre3", "lblLanPre4", "lblLanPre5", "lblLanPre6"};
}

void dispLanTimeLine()
{
    const QString title = "Error-dispLanTimeLine!";
    drawCaseRows(cs().gRsLan, caseRows("tblLandmark"), title, clrLanTimeLine,
                 [row = ui().row("lblLan")](vp::Recordset& rs, const StoredPeriod& p) {
                     if (!p.span.empty()) drawSavedPeriod(*row, p.span, p.key, p.rowId);
                     if (!p.startOnCalendar()) return;
                     showCueCell(kCueRows, p.start, rs.field(QStringLiteral("Event")).toString());
                 });
}

void clrLanTimeLine()
{
    vp::CellRow* row = ui().row("lblLan");
    clearBarRow(*row);
    dropPendingStart("lblLan");
    hideCueRows(kCueRows);
}

} // namespace vs
