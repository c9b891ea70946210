#pragma once
#include <SDL2/SDL.h>

namespace parlor::testing {
// The pixel at (x, y) of an SDL window as its X server shows it (0xRRGGBB), or
// ~0 when the window is not an X11 window. Kept apart: Xlib's macros clash with GoogleTest.
unsigned long XWindowPixel(SDL_Window* window, int x, int y);
}  // namespace parlor::testing
