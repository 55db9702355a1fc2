/*
 * Builds the calendar rows in two deferred passes, both callbacks registered with the form's name
 * registry. buildCellRows makes each row with its designed cell 1 once its panel exists. LoadLabel
 * makes each row's other cells by family once the row exists. The callbacks keep references into
 * gridRows' static table, which never changes after it is built.
 */
#include "shell/calendar/grid.h"

#include "shell/calendar/cell_colours.h"

namespace vs {

namespace {

// Cell 1 takes the row's designed colours, caption and visibility, and spans 165 twips from the
// panel's left edge at the row's top. The panel's font goes to fontFor along with the row's font
// spec.
vp::Cell firstCell(const GridRow& r, const QFont& panelFont)
{
    vp::Cell c;
    c.back = r.back;
    c.fore = r.fore;
    c.transparent = r.transparent;
    c.caption = r.caption;
    c.visible = r.visible;
    c.twips = QRect(0, r.top, 165, r.height);
    c.border = r.border;
    c.align = r.align;
    c.font = vp::fontFor(r.font, panelFont);
    return c;
}

} // namespace

void buildCellRows(vp::Form& f)
{
    for (const GridRow& r : gridRows()) {
        // A row on a page not built yet is made with its page.
        const QString holder = r.panel.section(':', 0, 0);
        f.byName().whenMade(holder, -1,
                            [&f, &r] {
                                QWidget* panel = f.container(r.panel);
                                auto* row = new vp::CellRow(panel);
                                f.add(row, r.name);
                                row->designFirstCell(firstCell(r, panel->font()));
                                row->show();
                            },
                            {r.name});
    }
}

namespace {

void loadCells(vp::Form& f, const GridRow& r)
{
    vp::CellRow* row = f.byName().row(r.name);
    // Cells are made once per window; a repeated call must not undo what domains drew since.
    if (row->built()) return;
    switch (r.family) {
    case RowFamily::BarRow:
        row->buildCells(true, false);
        // Starting at 2 leaves the designed cell 1 untouched; cells 7 to 15, for example, get the
        // season face.
        for (int k = 2; k <= vp::kCells; ++k)
            if (isSeasonCell(k)) row->setBack(k, CellColour::SeasonFace);
        break;
    case RowFamily::FlagRow:
        row->buildCells(true, false);
        break;
    case RowFamily::CaptionRow:
        row->buildCells(false, true);
        break;
    case RowFamily::CueRow:
        row->buildCells(false, false);
        break;
    }
}

} // namespace

void LoadLabel(vp::Form& f)
{
    for (const GridRow& r : gridRows()) f.byName().whenMade(r.name, -1, [&f, &r] { loadCells(f, r); });
}

} // namespace vs
