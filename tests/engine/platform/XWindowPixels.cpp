#include "tests/engine/platform/XWindowPixels.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace parlor::testing {

unsigned long XWindowPixel(SDL_Window* window, int x, int y) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return ~0ul;
    // A connection of our own, so the answer comes from the server and not from SDL's copy.
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) return ~0ul;
    unsigned long p = ~0ul;
    if (XImage* img = XGetImage(dpy, info.info.x11.window, x, y, 1, 1, AllPlanes, ZPixmap)) {
        p = XGetPixel(img, 0, 0) & 0xFFFFFF;
        XDestroyImage(img);
    }
    XCloseDisplay(dpy);
    return p;
}

}  // namespace parlor::testing
