#pragma once
// The colours calendar cells are painted with. Domains recognise a cell's state by the exact
// value of its background, so every painter and every test uses these constants.
#include "platform/geometry.h"

namespace vs {

namespace CellColour {
constexpr vp::Colour SavedBlue = 0xFF0000; // a cell of a stored period
constexpr vp::Colour SelectYellow = 0xFFFF; // the period being marked or the record shown
constexpr vp::Colour ConflictRed = 0xFF; // periods that conflict or overlap
constexpr vp::Colour FlagGreen = 0xFF00; // the time-away flag cells
constexpr vp::Colour CueGreen = FlagGreen; // the green cue rows
constexpr vp::Colour CueYellow = SelectYellow; // the yellow cue rows
constexpr vp::Colour CuePaleYellow = 0x80FFFF; // the text of the fourth household cue row
constexpr vp::Colour TextBlack = 0x000000; // the text of the health rows' cells
constexpr vp::Colour LabelFace = vp::syscolour::ButtonFace; // what a transparent row label keeps
constexpr vp::Colour SeasonFace = vp::syscolour::ButtonFace; // empty cell in spring or autumn
constexpr vp::Colour PlainWhite = 0xFFFFFF; // every other empty cell
constexpr vp::Colour HBPCyan = 0xFFFF00; // high blood pressure
constexpr vp::Colour HBSMagenta = 0xFF00FF; // high blood sugar
constexpr vp::Colour CANLightBlue = 0xFF8080; // cancer
constexpr vp::Colour CLDLightGreen = 0xC0FFC0; // chronic lung disease
} // namespace CellColour

// True for the cells of March to May and September to November, 1996 and 1997.
constexpr bool isSeasonCell(int cell)
{
    return (cell >= 7 && cell <= 15) || (cell >= 25 && cell <= 33) || (cell >= 43 && cell <= 51) ||
        (cell >= 61 && cell <= 69);
}

// The background of an empty calendar cell.
constexpr vp::Colour seasonColour(int cell)
{
    return isSeasonCell(cell) ? CellColour::SeasonFace : CellColour::PlainWhite;
}

} // namespace vs
