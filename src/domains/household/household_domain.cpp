#include "household_domain.h"

#include "household_member.h"
#include "household_timeline.h"
#include "shell/window/main_window.h"
#include "shell/drawing/cell_drawing.h"
#include "shell/records/domain.h"
#include "platform/services.h"
#include "shell/layout/control_names.h"

namespace vs {

namespace {
constexpr DomainTab kHousehold = DomainTab::Household;
constexpr int kPanel = tabIndex(kHousehold);
constexpr int kMembers = 20;

// The handlers' error titles, spelled as the program always has.
QString clickTitle(int m)
{
    const bool lower = (m >= 3 && m <= 6) || m >= 10;
    return QString("Error-%1%2_Click!").arg(lower ? "lblhh" : "lblHH").arg(m);
}

// The first and last cells of a period keep their marker letter and look while the period is
// open; only the cells between them turn yellow.
void keepMarkerCells()
{
    const qint64 rowId = opened(kHousehold).rowId;
    const QString key = QString::number(cs().gHHEIdx);
    for (int m = 1; m <= kMembers; ++m) {
        vp::CellRow& row = *ui().row(memberRow(m));
        for (int c = 1; c <= vp::kCells; ++c) {
            const vp::Cell& cell = row.cell(c);
            if (cell.tag.isEmpty() || cell.back != CellColour::SelectYellow || !showsRecord(cell, key, rowId)) continue;
            row.setBack(c, markerBack(m, c));
            row.setFore(c, CellColour::SavedBlue);
        }
    }
}

// Names and ages of the member's first period, in the boxes of the new period.
void prefillMember()
{
    ui().setText(ctl::cboSMarker, "X", kPanel);
    ui().setText(ctl::cboEMarker, "X", kPanel);
    getHHName();
    const CaseState& s = cs();
    ui().setText(ctl::txtHH, s.gHHFName, 0);
    ui().setText(ctl::txtHH, s.gHHLName, 1);
    ui().setText(ctl::txtHH, QString::number(s.gHHAge), 2);
    ui().setText(ctl::txtHH, QString::number(s.gHHCurAge), 3);
}
} // namespace

void registerHousehold()
{
    Domain d(kHousehold, ctl::picHH, "tblHHComposition", &CaseState::gRsHH, &CaseState::gHHEIdx, "HH");
    // A period is looked for among its own member's periods, the member number read as the
    // drawing reads it.
    d.matches = [](const vp::Recordset& rs) { return memberOf(rs.field("PerNum")) == cs().gPerNum; };

    for (int m = 1; m <= kMembers; ++m) d.rows.emplace_back(memberRow(m), clickTitle(m), m);
    d.rules = markerRowRules();
    d.rules.beforeClick = [](const MarkRow& r) { cs().gPerNum = qint16(r.number); };
    d.rules.beforeAdd = [](const MarkRow&) {
        prefillMember();
        return 0;
    };
    d.rules.fillNewRow = [](const MarkRow& r, vp::Recordset& rs, int) {
        rs.setField("PerNum", QString::number(r.number));
    };

    d.afterOpen = keepMarkerCells;
    d.drawRows = dispHHTimeLine;
    d.clearRows = clrHHTimeLine;
    // New: the next member, one above the highest stored; a case with no members begins none,
    // and there is no row for a member above the twentieth.
    d.beginNew = [] {
        if (const int next =
                beginNumberedRow(kHousehold, "PerNum", kMembers, "All 20 household member rows are in use."))
            cs().gPerNum = qint16(next);
    };
    registerDomain(d);
}

} // namespace vs
