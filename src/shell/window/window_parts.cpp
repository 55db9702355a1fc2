/*
 * Holds the current WindowParts pointer, and windowParts falls back to one static empty instance
 * when none is set.
 */
#include "shell/window/window_parts.h"

namespace vs {

namespace {
WindowParts* gParts = nullptr;
} // namespace

WindowParts& windowParts()
{
    if (gParts) return *gParts;
    static WindowParts none;
    return none;
}

void setWindowParts(WindowParts* parts) { gParts = parts; }

} // namespace vs
