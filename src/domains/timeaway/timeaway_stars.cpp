#include "timeaway_stars.h"

#include "timeaway_timeline.h"
#include "shell/window/main_window.h"
#include "shell/drawing/cell_drawing.h"
#include "shell/records/domain.h"
#include "shell/layout/control_names.h"

namespace vs {

namespace {

bool flagged(const vp::Control<vp::CellRow>& flagRow, int k)
{
    return ui().row(flagRow)->cell(k).back == CellColour::FlagGreen;
}

} // namespace

void starIfTaken(vp::CellRow& row, int k)
{
    // The cell marked is a spell of its own, beside any drawn there.
    const int spells = flagged(ctl::lblTAPre, k) ? 2 : 1;
    if (timeAwayConflict(jobAwayFrom(k), spells)) markStar(row, k);
}

void starOpenedConflicts()
{
    const Opened& spell = opened(DomainTab::TimeAway);
    const QString key = QString::number(spell.key);
    for (const TimeAwayKind& kind : kTimeAwayKinds) {
        vp::CellRow* row = ui().row(kind.row);
        for (int k = 1; k <= vp::kCells; ++k) {
            const vp::Cell& c = row->cell(k);
            if (c.back != CellColour::SelectYellow || !showsRecord(c, key, spell.rowId)) continue;
            // Where the drawing found the rule broken (its flag row keeps what it decided).
            if (!flagged(ctl::lblTAPre2, k)) continue;
            // The key moves to the tag, so Cancel still knows the starred cell as this spell's.
            row->setTag(k, cellKey(c));
            markStar(*row, k);
        }
    }
}

void turnBackTACell(const vp::Control<vp::CellRow>& rowName, int k)
{
    vp::CellRow* row = ui().row(rowName);
    const vp::Colour drawn = flagged(ctl::lblTAPre2, k) ? CellColour::ConflictRed : CellColour::SavedBlue;
    const QString key = cellKey(row->cell(k));
    row->setBack(k, drawn);
    row->setFore(k, drawn);
    row->setTag(k, QString());
    row->setCaption(k, key);
}

} // namespace vs
