#pragma once
// The question windows, the panel scroll bars and the tooltips of cue rows and month headings.
namespace vs {

// Connects the Questions buttons, the scroll bars, the landmark panel's click and the mouse
// moves of cue rows and month labels.
void wireExtraWindows();
// Closes any question window (the main window is going away).
void closeExtraWindows();

} // namespace vs
