#include "residence_timeline.h"

#include "shell/records/row_click.h"
#include "shell/drawing/cell_drawing.h"
#include "shell/window/main_window.h"
#include "shell/marking/pick_row.h"
#include "shell/records/timeline.h"
#include "shell/layout/control_names.h"

#include <algorithm>

namespace vs {

namespace {
constexpr vp::Control<vp::CellRow> kCueRows[] = {ctl::lblAddPre2, ctl::lblAddPre3, ctl::lblAddPre4, ctl::lblAddPre5,
                                                 ctl::lblAddPre6};

// One cell's width, also for the caption: a caption of n cells is n × 165 twips wide.
constexpr int kCaptionCell = 165;
// A residence longer than this many cells past its start has its top caption moved down.
constexpr int kLongSpan = 17;
constexpr int kLongCaptionHeight = 255;
constexpr int kLongCaptionTop = 240;

// Only blanks are removed, not other white space.
QString trimBlanks(const QString& s)
{
    qsizetype from = 0;
    qsizetype to = s.size();
    while (from < to && s.at(from) == u' ') ++from;
    while (to > from && s.at(to - 1) == u' ') --to;
    return s.mid(from, to - from);
}

// "Address, City, State Zip": the separators always stay, only the blanks at the two ends go.
QString addressLine(const vp::Recordset& rs)
{
    return trimBlanks(rs.field("Address").toString() + ", " + rs.field("City").toString() + ", " +
                      rs.field("State").toString() + " " + rs.field("Zip").toString());
}
} // namespace

void dispResAddTimeLine()
{
    // Residences are dealt to the two rows by their place in start order: first, third, … on top.
    // A stored row too damaged to draw takes no place, so the rows keep alternating.
    int drawn = 0;
    drawCaseRows(cs().gRsResAdd, caseRows("tblAddress", "SIndex"), "Error-dispResAddTimeLine!", clrResAddTimeLine,
                 [&](vp::Recordset& rs, const StoredPeriod& p) {
                     ++drawn;
                     const bool top = drawn % 2 == 1;
                     vp::CellRow* bar = ui().row(top ? ctl::lblAddT : ctl::lblAddB);
                     if (!p.span.empty()) drawSavedPeriod(*bar, p.span, p.key, p.rowId);
                     if (!p.startOnCalendar()) return;

                     const QString line = addressLine(rs);
                     vp::CellRow* cap = ui().row(top ? ctl::lblAddTCap : ctl::lblAddBCap);
                     // The caption lies over the drawn span: from the start on, or from the
                     // earlier cell of a residence stored end first.
                     const bool reversed = p.end < p.start;
                     const int at = reversed ? p.span.first : p.start;
                     const int cells = reversed ? p.span.last - p.span.first + 1 : p.end - p.start + 1;
                     // A long residence has room for its caption only lower down, close to its bar.
                     if (top && cells - 1 > kLongSpan) {
                         cap->setCellHeight(at, kLongCaptionHeight);
                         cap->setCellTop(at, kLongCaptionTop);
                     }
                     cap->setCellWidth(at, cells * kCaptionCell);
                     cap->setCellVisible(at, true);
                     cap->setCaption(at, line);

                     showCueCell(kCueRows, p.start, line);
                 });
}

void clrResAddTimeLine()
{
    vp::CellRow* topCap = ui().row(ctl::lblAddTCap);
    vp::CellRow* bottomCap = ui().row(ctl::lblAddBCap);
    // Caption elements keep their place, size and visibility; only their text goes.
    for (int n = 1; n <= vp::kCells; ++n) {
        bottomCap->setCaption(n, QString());
        topCap->setCaption(n, QString());
    }
    for (const vp::Control<vp::CellRow>& name : {ctl::lblAddT, ctl::lblAddB}) {
        clearBarRow(*ui().row(name));
        dropPendingStart(name);
    }
    hideCueRows(kCueRows);
}

} // namespace vs
