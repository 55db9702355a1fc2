/*
 * Points the current-window accessors at one WindowLife and its parts, or clears both together.
 */
#include "shell/records/window_life.h"

namespace vs {

WindowLife& windowLife() { return currentOne<WindowLife>(); }

void setWindowLife(WindowLife* life)
{
    currentSlot<WindowLife>() = life;
    currentSlot<WindowParts>() = life ? &life->parts : nullptr;
}

} // namespace vs
