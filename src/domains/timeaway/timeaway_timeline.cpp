#include "timeaway_timeline.h"

#include "shell/records/row_click.h"
#include "shell/window/main_window.h"
#include "shell/drawing/cell_drawing.h"
#include "shell/marking/pick_row.h"
#include "shell/records/timeline.h"
#include "platform/report.h"

namespace vs {

const QStringList kTARows = {"lblTA", "lblTA2", "lblTA3", "lblTA4", "lblTA5"};
const QStringList kTATypes = {"Vacation", "Strike", "Laid Off", "Self", "Other"};

namespace {

const QString kDrawTitle = "Error-dispTATimeLine!";

bool isBlue(const vp::Cell& c) { return c.back == CellColour::SavedBlue; }

void turnRed(vp::CellRow& row, int k)
{
    row.setBack(k, CellColour::ConflictRed);
    row.setFore(k, CellColour::ConflictRed);
}

// Nobody is away from work where no job shows, nor away for two reasons at once. What stays
// blue at k is no conflict, so the conflict flag is taken back there.
void markConflicts()
{
    std::vector<vp::CellRow*> rows;
    for (const QString& name : kTARows) rows.push_back(ui().row(name));
    vp::CellRow* jobs = ui().row("lblEmpPre5");
    vp::CellRow* conflict = ui().row("lblTAPre2");
    for (int k = 1; k <= vp::kCells; ++k) {
        if (!jobs->cell(k).visible)
            for (vp::CellRow* r : rows)
                if (isBlue(r->cell(k))) turnRed(*r, k);
        for (size_t a = 0; a + 1 < rows.size(); ++a) {
            if (!isBlue(rows[a]->cell(k))) continue;
            for (size_t b = a + 1; b < rows.size(); ++b) {
                if (!isBlue(rows[b]->cell(k))) continue;
                turnRed(*rows[a], k);
                turnRed(*rows[b], k);
            }
        }
        for (vp::CellRow* r : rows)
            if (isBlue(r->cell(k))) conflict->setBack(k, CellColour::PlainWhite);
    }
}

} // namespace

void dispTATimeLine()
{
    vp::CellRow* spells = ui().row("lblTAPre");
    vp::CellRow* conflicts = ui().row("lblTAPre2");
    drawCaseRows(cs().gRsTA, caseRows("tblTimeAway"), kDrawTitle, clrTATimeLine,
                 [&](vp::Recordset& rs, const StoredPeriod& p) {
                     // A kind spelled otherwise, Null included, belongs to no row.
                     const QVariant type = rs.field("Type");
                     const qsizetype at = type.isNull() ? -1 : kTATypes.indexOf(type.toString());
                     if (at < 0 || p.span.empty()) return;
                     drawSavedPeriod(*ui().row(kTARows.at(at)), p.span, p.key, p.rowId);
                     for (int k = p.span.first; k <= p.span.last; ++k) {
                         spells->setBack(k, CellColour::FlagGreen);
                         conflicts->setBack(k, CellColour::FlagGreen);
                     }
                 });
    vp::reportStep(kDrawTitle, cs().gErrMsg, markConflicts);
}

void clrTATimeLine()
{
    for (const QString& name : kTARows) {
        clearBarRow(*ui().row(name));
        dropPendingStart(name);
    }
    for (const char* name : {"lblTAPre", "lblTAPre2"}) {
        vp::CellRow* flags = ui().row(name);
        for (int k = 1; k <= vp::kCells; ++k) {
            flags->setCellVisible(k, false);
            flags->setBack(k, CellColour::PlainWhite);
        }
    }
}

} // namespace vs
