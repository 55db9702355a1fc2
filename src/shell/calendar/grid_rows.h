#pragma once
// The calendar rows of the main window: which panel each lies in, where, and how its cells look.
#include "platform/cellrow.h"
#include "platform/form.h"

#include <vector>

namespace vs {

// What the grid builder does with a row's cells 2 to 72.
enum class RowFamily {
    BarRow, // clickable period rows: visible, empty cells shaded by season
    CaptionRow, // text lines over residence rows and job lanes: hidden, blank
    CueRow, // earlier domains repeated on later tabs: hidden until drawn
    FlagRow, // the time-away flag cells: visible, green
};

struct GridRow {
    QString name; // object name of the row, "lblEmp2T"
    RowFamily family;
    QString panel; // container, "picEmp(0)"
    int top; // twips in the panel
    int height;
    vp::Colour back;
    vp::Colour fore;
    bool transparent;
    bool border;
    vp::Align align;
    vp::FontSpec font; // empty family: the window's font
    QString caption; // designed caption of cell 1
    bool visible; // cell 1 at start
};

// All 132 rows in the order they are built.
const std::vector<GridRow>& gridRows();

} // namespace vs
