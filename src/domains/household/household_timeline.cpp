#include "household_timeline.h"

#include "shell/records/row_click.h"
#include "shell/window/main_window.h"
#include "shell/drawing/cell_drawing.h"
#include "shell/marking/pick_row.h"
#include "shell/records/timeline.h"
#include "shell/window/window_parts.h"
#include "shell/layout/control_names.h"

#include <QHash>
#include <algorithm>

namespace vs {

namespace {
constexpr vp::Control<vp::CellRow> kCueRows[] = {ctl::lblHHPre3, ctl::lblHHPre4, ctl::lblHHPre5};
constexpr int kMembers = 20;

// The background a marker letter was drawn over, keyed by member × 100 + cell; kept with the window.
struct MarkerBacks {
    QHash<int, vp::Colour> backs;
};

QHash<int, vp::Colour>& markerBacks() { return windowPart<MarkerBacks>().backs; }

bool onCalendar(int c) { return c >= 1 && c <= vp::kCells; }

// A cell that shows the period's key as its (hidden) caption.
void paintKeyed(vp::CellRow& row, int c, const QString& key, qint64 rowId)
{
    row.setBack(c, CellColour::SavedBlue);
    row.setFore(c, CellColour::SavedBlue);
    row.setCaption(c, key);
    row.setTag(c, QString());
    row.setRowId(c, rowId);
}

// A first or last cell: its marker letter over the cell's own background, or, without a marker,
// a keyed cell like those inside. The letter's cell keeps the key in its tag so that it opens
// the period too.
void paintEnd(int m, vp::CellRow& row, int c, const QVariant& marker, const QString& key, qint64 rowId)
{
    if (!onCalendar(c)) return;
    if (!marker.isValid() || marker.isNull()) return paintKeyed(row, c, key, rowId);
    markerBacks().insert(m * 100 + c, row.cell(c).back);
    row.setFore(c, CellColour::SavedBlue);
    row.setCaption(c, marker.toString());
    row.setTag(c, key);
    row.setRowId(c, rowId);
}

QString text(const QVariant& v) { return !v.isValid() || v.isNull() ? QString() : v.toString(); }
} // namespace

int memberOf(const QVariant& perNum) { return storedRowNumber(perNum, kMembers); }

vp::Colour markerBack(int m, int cell) { return markerBacks().value(m * 100 + cell, seasonColour(cell)); }

const vp::Control<vp::CellRow>& memberRow(int m) { return ctl::memberRow(m); }

QString cueText(const QVariant& first, const QVariant& last, const QVariant& marker)
{
    return text(first) + " " + text(last) + ", " + text(marker);
}

void dispHHTimeLine()
{
    drawCaseRows(cs().gRsHH, caseRows("tblHHComposition"), "Error-dispHHTimeLine!", clrHHTimeLine,
                 [](vp::Recordset& rs, const StoredPeriod& p) {
                     const QVariant first = rs.field("FName");
                     const QVariant last = rs.field("LName");
                     const QVariant sMarker = rs.field("SMarker");
                     const QVariant eMarker = rs.field("EMarker");
                     // Every member has a row, so every member's periods are drawn on it.
                     if (const int m = memberOf(rs.field("PerNum"))) {
                         vp::CellRow& row = *ui().row(memberRow(m));
                         // A period stored end first is drawn between its two ends all the same.
                         const int from = std::max(std::min(p.start, p.end) + 1, 1);
                         const int to = std::min(std::max(p.start, p.end) - 1, vp::kCells);
                         for (int c = from; c <= to; ++c) paintKeyed(row, c, p.key, p.rowId);
                         paintEnd(m, row, p.start, sMarker, p.key, p.rowId);
                         paintEnd(m, row, p.end, eMarker, p.key, p.rowId);
                         auto* header = ui().get<vp::Label>(ctl::lblRes, m);
                         header->setCaption(text(first) + " " + text(last));
                         header->setForeColour(CellColour::SavedBlue);
                     }
                     // A one-cell period shows its end text, written last.
                     if (onCalendar(p.start)) showCueCell(kCueRows, p.start, cueText(first, last, sMarker));
                     if (onCalendar(p.end)) showCueCell(kCueRows, p.end, cueText(first, last, eMarker));
                 });
}

void clrHHTimeLine()
{
    for (int m = 1; m <= kMembers; ++m) {
        clearBarRow(*ui().row(memberRow(m)));
        dropPendingStart(memberRow(m));
    }
    markerBacks().clear();
    hideCueRows(kCueRows);
    for (int m = 1; m <= kMembers; ++m) {
        auto* header = ui().get<vp::Label>(ctl::lblRes, m);
        header->setForeColour(0);
        header->setCaption("Residence# " + QString::number(m));
    }
}

} // namespace vs
