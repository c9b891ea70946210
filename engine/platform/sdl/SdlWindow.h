#pragma once
#include <SDL2/SDL.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/sdl/Letterbox.h"

namespace engine {

// Where a window is on the desktop: its windowed position and size in screen points, and
// whether it is shown full screen.
struct WindowGeometry {
    int x = 0, y = 0, width = 0, height = 0;
    bool fullscreen = false;
    bool operator==(const WindowGeometry&) const = default;
};

struct WindowOptions {
    int width = 540;   // portrait by default
    int height = 960;
    std::string title = "Parlor";
    bool resizable = true;
    // SDL render driver: "software" draws into the window surface without starting OpenGL
    // (quickest to open); "auto" uses OpenGL only on a real GPU (not llvmpipe or
    // softpipe) and says which in the log; "opengl", "opengles2" or "" (SDL's choice)
    // use the GPU.
    std::string renderDriver = "software";
    // Called after every frame with whether it was drawn (tests, benchmarks).
    std::function<void(SDL_Window*, bool drawn)> afterFrame;
    // True while the caller needs a step every frame whatever the engine waits for (a frame
    // count to reach, a probe still working); the loop then does not sleep past the frame rate.
    std::function<bool()> keepStepping;
    // Where the last launch left the window; brought back onto a display when none shows it.
    std::optional<WindowGeometry> geometry;
    // Told where the window is as it closes (its windowed place even while full screen).
    std::function<void(const WindowGeometry&)> onClose;
};

// `g` when a display shows at least a corner of it that can be grabbed (64 x 64 points), else
// centred on the first display; a window larger than that display is scaled down to fit it.
WindowGeometry PlaceOnScreen(WindowGeometry g, const std::vector<SDL_Rect>& displays);

// Opens the window and runs `frame(dt)` (the caller steps the engine there) until
// Application::quitRequested, at most Application::targetFrameRate times a second.
// A frame is drawn only when the picture changed (Redraw); between frames the loop
// sleeps until input, a window event or the engine's next due routine or call
// (Engine::SecondsUntilNextStep), and `dt` is the time that really passed. Mouse presses
// arrive as pointer events in canvas units, keys by name through Input::PressKey
// (Escape/AC_Back are the back key, Backspace only edits a focused text field), typed text
// as characters; F11 switches full screen (the canvas letterboxed on the whole display);
// closing the window asks the app to quit.
// While it runs, RenderBackend::current is the window and Screen::width/height
// follow its size. False with one clear line when no window can be opened.
bool RunWindow(const WindowOptions& options, const std::function<void(double dt)>& frame, std::string& error);

// Shows a blocking message box with one button when a display answers; false (and
// nothing shown) without one, so the caller's own printed line is the message.
bool ShowErrorBox(const std::string& title, const std::string& text);

// The renderer RunWindow draws with for a render driver setting ("software", "auto",
// "opengl", ...); "auto" keeps OpenGL only on a real GPU and logs which. Open for benchmarks.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window, const std::string& driver);

namespace window_input {
// Feeds one SDL event into the engine's input queues; `pointScale` turns window
// points into output pixels (high-DPI). Used by RunWindow, open for tests.
void Handle(const SDL_Event& e, const Letterbox& box, float pointScale);
// Scrolls the topmost scroll area under a canvas point by wheel notches.
bool ScrollAt(Vector2 canvasPoint, float notches);
// Queues the motion held back so only the last one of a burst is delivered.
void FlushMotion();
}  // namespace window_input

}  // namespace engine
