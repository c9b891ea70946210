#include "engine/platform/sdl/SdlWindow.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "engine/core/Redraw.h"
#include "engine/core/World.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/sdl/QuietStderr.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "engine/platform/sdl/SdlRenderer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"

namespace engine {

namespace window_input {
namespace {
// The newest mouse move not yet queued, already in canvas units. Each further move overwrites it.
std::optional<PointerEvent> pendingMotion;
constexpr float kCanvasUnitsPerNotch = 160;

// Goes from window points to output pixels, then through the letterbox to canvas units: with
// pointScale 2, the point (100, 50) is pixel (200, 100).
Vector2 ToCanvas(const Letterbox& box, float pointScale, int x, int y) {
    return box.ToCanvas({static_cast<float>(x) * pointScale, static_cast<float>(y) * pointScale});
}

// The key's name for Input::PressKey; empty for keys the app does not use.
std::string KeyNameOf(SDL_Keycode k) {
    switch (k) {
        case SDLK_UP: return "Up";
        case SDLK_DOWN: return "Down";
        case SDLK_LEFT: return "Left";
        case SDLK_RIGHT: return "Right";
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return "Enter";
        case SDLK_SPACE: return "Space";
        case SDLK_BACKSPACE: return "Backspace";
        case SDLK_DELETE: return "Delete";
        case SDLK_ESCAPE: return "Escape";
        case SDLK_F11: return "F11";
        default: break;
    }
    if (k >= SDLK_0 && k <= SDLK_9) return std::string(1, static_cast<char>('0' + (k - SDLK_0)));
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return std::string(1, static_cast<char>('1' + (k - SDLK_KP_1)));
    if (k == SDLK_KP_0) return "0";
    if (k >= SDLK_a && k <= SDLK_z) return std::string(1, static_cast<char>('A' + (k - SDLK_a)));
    return {};
}

// UTF-8 to code points; a malformed byte is skipped.
void QueueUtf8(const char* s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s);
    while (*p) {
        char32_t c = 0;
        int extra = 0;
        // The lead byte's high bits tell how many continuation bytes follow, and each of those
        // adds six bits: C3 A9 gives 3 << 6 | 0x29 = 0xE9.
        if (*p < 0x80) c = *p;
        else if ((*p >> 5) == 0x6) c = *p & 0x1F, extra = 1;
        else if ((*p >> 4) == 0xE) c = *p & 0x0F, extra = 2;
        else if ((*p >> 3) == 0x1E) c = *p & 0x07, extra = 3;
        else {
            ++p;
            continue;
        }
        ++p;
        bool ok = true;
        for (int i = 0; i < extra; ++i, ++p) {
            // The terminating zero fails this test too, so a cut-off sequence cannot read past the
            // end. `p` stays on the offending byte, which the outer loop then tries as a new lead
            // byte.
            if ((*p >> 6) != 0x2) {
                ok = false;
                break;
            }
            c = (c << 6) | (*p & 0x3F);
        }
        if (ok) Input::QueueChar(c);
    }
}
}  // namespace

// Emptying the slot makes a call without new motion do nothing.
void FlushMotion() {
    if (pendingMotion) Input::QueuePointer(*pendingMotion);
    pendingMotion.reset();
}

// Walks the draw order backwards so the area on top is tried first. One whose content fits its
// viewport is passed over, which lets the wheel reach a scrollable area behind or around it.
bool ScrollAt(Vector2 p, float notches) {
    auto order = EventSystem::DrawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        auto* sr = (*it)->GetComponent<ScrollRect>();
        if (!sr || !sr->isActiveAndEnabled() || !Layout::RectOf(*it).Contains(p)) continue;
        GameObject* content = sr->content.get();
        if (!content) continue;
        GameObject* vp = sr->viewport ? sr->viewport.get() : *it;
        Rect cr = Layout::LocalLayoutRect(content), vr = Layout::LocalLayoutRect(vp);
        // Vertical overflow takes the wheel first; horizontal scrolling happens only when there is
        // none. The test also keeps the divisor above zero.
        if (sr->vertical && cr.h > vr.h) {
            // A normalised position spans just the overflow, so content 1000 high in a viewport of
            // 600 moves by 160 / 400 = 0.4 per notch.
            sr->SetVerticalNormalizedPosition(sr->verticalNormalizedPosition() + notches * kCanvasUnitsPerNotch / (cr.h - vr.h));
            return true;
        }
        if (sr->horizontal && cr.w > vr.w) {
            sr->SetHorizontalNormalizedPosition(sr->horizontalNormalizedPosition() - notches * kCanvasUnitsPerNotch / (cr.w - vr.w));
            return true;
        }
    }
    return false;
}

void Handle(const SDL_Event& e, const Letterbox& box, float pointScale) {
    switch (e.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            // A desktop app is "in the background" while its window is minimised or has no focus.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                Application::SetPaused(true);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED)
                Application::SetPaused(false);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            pendingMotion.reset();
            Input::QueuePointer({e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                                 ToCanvas(box, pointScale, e.button.x, e.button.y), 0});
            break;
        case SDL_MOUSEMOTION:
            pendingMotion = PointerEvent{PointerEvent::Kind::Move, ToCanvas(box, pointScale, e.motion.x, e.motion.y), 0};
            break;
        case SDL_MOUSEWHEEL: {
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            float notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
            ScrollAt(ToCanvas(box, pointScale, mx, my), notches);
            break;
        }
        case SDL_KEYDOWN: {
            SDL_Keycode k = e.key.keysym.sym;
            if (k == SDLK_AC_BACK) {
                if (!e.key.repeat) Input::QueueBack();
                break;
            }
            std::string name = KeyNameOf(k);
            // A held key repeats only where repeating is what a player means: moving and erasing.
            bool repeats = name == "Up" || name == "Down" || name == "Left" || name == "Right" || name == "Backspace" || name == "Delete";
            if (!name.empty() && (!e.key.repeat || repeats)) Input::PressKey(name, (e.key.keysym.mod & KMOD_CTRL) != 0);
            break;
        }
        case SDL_TEXTINPUT:
            QueueUtf8(e.text.text);
            break;
        default:
            break;
    }
}
}  // namespace window_input

bool ShowErrorBox(const std::string& title, const std::string& text) {
    int rc;
    {
        QuietStderr quiet;
        rc = SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
    if (rc != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    bool shown = driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0 &&
                 SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
}

namespace {
double Seconds(Uint64 ticks) { return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency()); }

// The event that wakes a sleeping loop when another thread posts main-thread work.
std::atomic<Uint32> gWakeEvent{0};
void PushWake() {
    SDL_Event e{};
    e.type = gWakeEvent.load();
    if (e.type) SDL_PushEvent(&e);
}

// Mesa's software rasterisers answer as OpenGL too; they are slower than SDL's own blitter.
bool IsSoftwareGl(const std::string& name) {
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (name.find(soft) != std::string::npos) return true;
    return false;
}

std::string GlRendererName() {
    using GetString = const unsigned char* (*)(unsigned int);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get ? get(0x1F01 /* GL_RENDERER */) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace

SDL_Renderer* CreateWindowRenderer(SDL_Window* win, const std::string& driver) {
    if (driver == "software") {
        // The window surface itself, not a GL texture behind it: no OpenGL is loaded.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "software");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");  // a named driver wins over the flags
        return SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver == "auto" ? "opengl" : driver.c_str());
    if (driver != "auto") {
        SDL_Renderer* r = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED);
        return r ? r : SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    }
    // Auto: the GPU only when OpenGL runs on real hardware.
    std::string gl;
    if (SDL_Renderer* r = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED)) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(r, &info);
        gl = GlRendererName();
        if (info.name && std::strncmp(info.name, "opengl", 6) == 0 && !gl.empty() && !IsSoftwareGl(gl)) {
            Log::Info("Render driver auto: drawing with the GPU, " + std::string(info.name) + " on " + gl);
            return r;
        }
        SDL_DestroyRenderer(r);
    }
    Log::Info("Render driver auto: drawing in software (OpenGL renderer: " + (gl.empty() ? std::string("none") : gl) + ")");
    return CreateWindowRenderer(win, "software");
}

WindowGeometry PlaceOnScreen(WindowGeometry g, const std::vector<SDL_Rect>& displays) {
    if (displays.empty()) return g;
    constexpr int kGrab = 64;
    for (const SDL_Rect& d : displays) {
        const int w = std::min(g.x + g.width, d.x + d.w) - std::max(g.x, d.x);
        const int h = std::min(g.y + g.height, d.y + d.h) - std::max(g.y, d.y);
        if (g.width > 0 && g.height > 0 && w >= std::min(kGrab, g.width) && h >= std::min(kGrab, g.height)) return g;
    }
    const SDL_Rect& d = displays.front();
    if (g.width <= 0 || g.height <= 0) g.width = 540, g.height = 960;
    const double scale = std::min({1.0, static_cast<double>(d.w) / g.width, static_cast<double>(d.h) / g.height});
    g.width = std::max(1, static_cast<int>(g.width * scale));
    g.height = std::max(1, static_cast<int>(g.height * scale));
    g.x = d.x + (d.w - g.width) / 2;
    g.y = d.y + (d.h - g.height) / 2;
    return g;
}

namespace {
std::vector<SDL_Rect> Displays() {
    std::vector<SDL_Rect> out;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayBounds(i, &r) == 0) out.push_back(r);
    }
    return out;
}

// Keeps the windowed place up to date (full screen keeps the one it had before) and answers F11.
// Leaving full screen puts the window back at that place itself: without a window manager
// nobody else would. The place is not read again until the change has settled.
void FollowGeometry(SDL_Window* win, WindowGeometry& windowed, int& settling) {
    if (Input::KeyDown("F11")) {
        const bool full = (SDL_GetWindowFlags(win) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(win, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        if (full) {
            SDL_SetWindowSize(win, windowed.width, windowed.height);
            SDL_SetWindowPosition(win, windowed.x, windowed.y);
        }
        settling = 10;
    }
    windowed.fullscreen = (SDL_GetWindowFlags(win) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (settling > 0) {
        --settling;
        return;
    }
    if (!windowed.fullscreen) {
        SDL_GetWindowPosition(win, &windowed.x, &windowed.y);
        SDL_GetWindowSize(win, &windowed.width, &windowed.height);
    }
}
}  // namespace

bool RunWindow(const WindowOptions& options, const std::function<void(double dt)>& frame, std::string& error) {
    const char* kNoDisplay = "no display available (set DISPLAY or run with --headless)";
    int rc;
    {
        QuietStderr quiet;
        rc = SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
    if (rc != 0) {
        error = kNoDisplay;
        return false;
    }
    // SDL falls back to an invisible offscreen driver when no display answers;
    // that counts as no display unless it was asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy")) && !(asked && !std::strcmp(asked, driver))) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = kNoDisplay;
        return false;
    }
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    WindowGeometry place{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED), std::max(1, options.width),
                         std::max(1, options.height), false};
    if (options.geometry) place = PlaceOnScreen(*options.geometry, Displays());
    if (place.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    int settling = place.fullscreen ? 10 : 0;
    SDL_Window* win = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.width, place.height, flags);
    if (!win) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_Renderer* r = CreateWindowRenderer(win, options.renderDriver);
    if (!r) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        SDL_DestroyWindow(win);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_StartTextInput();
    Uint32 wake = SDL_RegisterEvents(1);
    gWakeEvent = wake == static_cast<Uint32>(-1) ? 0 : wake;
    MainThreadQueue::wake = &PushWake;
    {
        SdlRenderer drawer(r, true);
        RenderBackend* previous = RenderBackend::current;
        RenderBackend::current = &drawer;
        Redraw::Request();  // the first frame always draws
        Uint64 lastStep = SDL_GetPerformanceCounter();
        bool stepped = false;
        while (!Application::quitRequested) {
            int outW = 0, outH = 0, winW = 1, winH = 1;
            SDL_GetRendererOutputSize(r, &outW, &outH);
            SDL_GetWindowSize(win, &winW, &winH);
            Screen::width = outW;
            Screen::height = outH;
            Letterbox box = Letterbox::Fit(outW, outH);
            float pointScale = winW > 0 ? static_cast<float>(outW) / static_cast<float>(winW) : 1;
            auto handle = [&](const SDL_Event& e) {
                // Exposed, resized, shown or refocused: the picture on screen may be gone.
                if (e.type == SDL_WINDOWEVENT) Redraw::Request();
                window_input::Handle(e, box, pointScale);
            };
            if (stepped) {
                // Sleep until the engine has something due, an event arrives or the
                // window changes; never step faster than the frame rate.
                double budget = Application::targetFrameRate > 0 ? 1.0 / Application::targetFrameRate : 0;
                // Due times count from the last step; drawing since then has used some of the wait.
                double sinceStep = Seconds(SDL_GetPerformanceCounter() - lastStep);
                double wait = options.keepStepping && options.keepStepping() ? 0.0 : std::max(0.0, Engine::SecondsUntilNextStep() - sinceStep);
                double paced = std::max(0.0, budget - sinceStep);
                if (wait > paced) {
                    SDL_Event e;
                    int got = std::isinf(wait) ? SDL_WaitEvent(&e)
                                               : SDL_WaitEventTimeout(&e, static_cast<int>(std::min(std::ceil(wait * 1000), 3.6e6)));
                    if (got) handle(e);
                    paced = std::max(0.0, budget - Seconds(SDL_GetPerformanceCounter() - lastStep));
                }
                if (paced > 0) SDL_Delay(static_cast<Uint32>(paced * 1000));
            }
            SDL_Event e;
            while (SDL_PollEvent(&e)) handle(e);
            window_input::FlushMotion();
            if (auto* audio = dynamic_cast<SdlAudio*>(AudioBackend::current)) audio->SyncListener();
            Uint64 now = SDL_GetPerformanceCounter();
            // Time advances by exactly what passed, however long the loop slept.
            double dt = Seconds(now - lastStep);
            lastStep = now;
            stepped = true;
            frame(dt);
            FollowGeometry(win, place, settling);
            bool drawn = Redraw::Needed();
            if (drawn) {
                drawer.Render();
                Redraw::Drawn();
            }
            if (options.afterFrame) options.afterFrame(win, drawn);
        }
        if (RenderBackend::current == &drawer) RenderBackend::current = previous;
    }
    if (options.onClose) options.onClose(place);
    MainThreadQueue::wake = nullptr;
    gWakeEvent = 0;
    SDL_StopTextInput();
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(win);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

}  // namespace engine
