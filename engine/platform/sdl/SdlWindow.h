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
    // (quickest to open); "opengl", "opengles2" or "" (SDL's choice) use the GPU.
    std::string renderDriver = "software";
    // Where the last launch left the window; brought back onto a display when none shows it.
    std::optional<WindowGeometry> geometry;
    // Told where the window is as it closes (its windowed place even while full screen).
    std::function<void(const WindowGeometry&)> onClose;
};

// `g` when a display shows at least a corner of it that can be grabbed (64 x 64 points), else
// centred on the first display; a window larger than that display is scaled down to fit it.
WindowGeometry PlaceOnScreen(WindowGeometry g, const std::vector<SDL_Rect>& displays);

// Opens the window and runs `frame(dt)` (the caller steps the engine there), then
// draws, once per frame until Application::quitRequested, capped at
// Application::targetFrameRate. Mouse presses arrive as pointer events in canvas
// units, keys by name through Input::PressKey (Escape/AC_Back are the back key, Backspace
// only edits a focused text field), typed text as characters; F11 switches full screen (the
// canvas letterboxed on the whole display); closing the window asks the app to quit.
// While it runs, RenderBackend::current is the window and Screen::width/height
// follow its size. False with one clear line when no window can be opened.
bool RunWindow(const WindowOptions& options, const std::function<void(double dt)>& frame, std::string& error);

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
