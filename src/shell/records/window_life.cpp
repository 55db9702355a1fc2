#include "shell/records/window_life.h"

namespace vs {

namespace {
WindowLife* gLife = nullptr;
} // namespace

WindowLife& windowLife()
{
    if (gLife) return *gLife;
    // Code run with no program (a bare window) finds nothing registered.
    static WindowLife none;
    return none;
}

void setWindowLife(WindowLife* life)
{
    gLife = life;
    setWindowParts(life ? &life->parts : nullptr);
}

} // namespace vs
