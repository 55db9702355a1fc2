#pragma once
// The five kinds of time away from work, in the order of their calendar rows. The window's row
// titles and type list are laid out from this table, and the time-away tab binds its rows and
// stores its types from it, so a kind is named here once.
#include "shell/layout/control_names.h"

namespace vs {

struct TimeAwayKind {
    vp::Control<vp::CellRow> row; // the calendar row, `lblTA` to `lblTA5`
    const char* title; // the row's title on the calendar
    int titleTop; // where that title lies in the calendar panel
    const char* listItem; // the item of the type list that begins a spell of this kind
    const char* stored; // the Type stored for a spell of this kind
};

// clang-format off
inline constexpr TimeAwayKind kTimeAwayKinds[] = {
    {ctl::lblTA,  "Vacation",             0,    "Vacation",             "Vacation"},
    {ctl::lblTA2, "On Strike",            440,  "On Strike",            "Strike"},
    {ctl::lblTA3, "Temporarily Laid Off", 900,  "Temporarily Laid Off", "Laid Off"},
    {ctl::lblTA4, "Self Sick",            1360, "Self Sick",            "Self"},
    {ctl::lblTA5, "Other Sick",           1840, "Other Sick",           "Other"},
};
// clang-format on

} // namespace vs
