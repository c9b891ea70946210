#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "tests/support/Xvfb.h"

using namespace engine;
using parlor::testing::ScopedEnv;
using parlor::testing::XvfbDisplay;

namespace engine {
void PrintTo(const WindowGeometry& g, std::ostream* os) {
    *os << "{" << g.x << ", " << g.y << ", " << g.width << "x" << g.height << (g.fullscreen ? ", full screen}" : "}");
}
}  // namespace engine

TEST(WindowPlacement, AWindowNoDisplayShowsComesBackCentredAndFitting) {
    const std::vector<SDL_Rect> two = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    struct Case {
        const char* what;
        WindowGeometry in, out;
    } cases[] = {
        {"on the first display", {100, 80, 540, 960, false}, {100, 80, 540, 960, false}},
        {"on the second display", {2000, 10, 540, 960, true}, {2000, 10, 540, 960, true}},
        {"a corner of 64 points showing", {1856, 1016, 540, 960, false}, {1856, 1016, 540, 960, false}},
        {"a sliver showing", {1880, 1050, 540, 960, false}, {690, 60, 540, 960, false}},
        {"where a display used to be", {4000, 3000, 540, 960, false}, {690, 60, 540, 960, false}},
        {"above every display", {100, -2000, 540, 960, false}, {690, 60, 540, 960, false}},
        {"larger than the display it comes back to", {-5000, 0, 1080, 1920, true}, {656, 0, 607, 1080, true}},
        {"without a size", {0, 0, 0, 0, false}, {690, 60, 540, 960, false}},
    };
    for (const auto& c : cases) EXPECT_EQ(PlaceOnScreen(c.in, two), c.out) << c.what;
    EXPECT_EQ(PlaceOnScreen({5, 5, 10, 10, false}, {}), (WindowGeometry{5, 5, 10, 10, false})) << "no displays known: left alone";
}

namespace {
// A component that polls every frame, as a game screen waiting on a condition does: it keeps the
// sleeping window loop stepping, so these tests can count frames while the X server catches up.
class EveryFrame : public Component {
    PARLOR_COMPONENT(EveryFrame)
public:
    void Update() override {}
};

class WindowUnderXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        if (display_.display().empty()) GTEST_SKIP() << "Xvfb could not start";
        env_.emplace_back(std::make_unique<ScopedEnv>("DISPLAY", display_.display()));
        env_.emplace_back(std::make_unique<ScopedEnv>("SDL_VIDEODRIVER", "x11"));
        Engine::Reset();
        Application::quitRequested = false;
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<EveryFrame>();
        auto* button = GameObject::Create("Button", canvas);
        button->rect.sizeDelta = {200, 200};  // centred on the canvas
        button->AddComponent<Image>();
        button->AddComponent<Button>()->Bind("Test.Click", [this] { ++clicks; });
    }
    void TearDown() override {
        Application::quitRequested = false;
        Engine::Reset();
        env_.clear();
    }
    static void Push(SDL_Event e) { SDL_PushEvent(&e); }
    static SDL_Event KeyDown(SDL_Keycode k) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        return e;
    }
    static void Click(int x, int y) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            Push(e);
        }
    }
    // Runs a window for `frames` frames; `at(frame)` acts in between. Returns where it closed.
    WindowGeometry Run(const WindowOptions& base, int frames, const std::function<void(int)>& at) {
        WindowOptions o = base;
        WindowGeometry closed;
        o.onClose = [&closed](const WindowGeometry& g) { closed = g; };
        int frame = 0;
        std::string error;
        bool ok = RunWindow(o, [&](double dt) {
            Engine::Step(dt);
            at(++frame);
            if (frame >= frames) Application::Quit();
        }, error);
        EXPECT_TRUE(ok) << error;
        Application::quitRequested = false;
        return closed;
    }
    XvfbDisplay display_{1280, 1024};
    std::vector<std::unique_ptr<ScopedEnv>> env_;
    int clicks = 0;
};
}  // namespace

// Each step waits (in frames, up to a limit) for the X server to have done what the last one asked;
// the limit is generous because a loaded machine's X server can take seconds, and a run that gets
// there quits at once.
TEST_F(WindowUnderXvfb, F11SwitchesFullScreenLetterboxedAndThePlaceIsKeptForTheNextLaunch) {
    WindowOptions o;
    o.geometry = WindowGeometry{5000, 4000, 400, 700, false};  // left on a display that is gone
    auto is = [](int w, int h) { return Screen::width == w && Screen::height == h; };
    int step = 0, since = 0;
    bool sawFull = false, sawBack = false;
    WindowGeometry closed = Run(o, 1500, [&](int) {
        ++since;
        if (step == 0 && since > 2) Push(KeyDown(SDLK_F11)), step = 1, since = 0;
        else if (step == 1 && is(1280, 1024) && since > 12) {
            sawFull = true;
            Click(640, 512);  // the display's centre is the canvas's centre
            Push(KeyDown(SDLK_F11)), step = 2, since = 0;
        } else if (step == 2 && is(400, 700) && since > 12) {
            sawBack = true;
            Push(KeyDown(SDLK_F11)), step = 3, since = 0;
        } else if (step == 3 && is(1280, 1024) && since > 12) {
            Application::Quit();
        }
    });
    EXPECT_TRUE(sawFull) << "full screen fills the display";
    EXPECT_TRUE(sawBack) << "and F11 again brings the window back at its size";
    EXPECT_EQ(clicks, 1) << "taps land through the letterbox";
    EXPECT_EQ(closed, (WindowGeometry{440, 162, 400, 700, true})) << "centred on the display, closed full screen";

    // The next launch opens where this one closed: full screen, and windowed at the same place after F11.
    o.geometry = closed;
    step = since = 0;
    bool startedFull = false;
    closed = Run(o, 1500, [&](int) {
        ++since;
        if (step == 0 && is(1280, 1024) && since > 2) startedFull = true, Push(KeyDown(SDLK_F11)), step = 1, since = 0;
        else if (step == 1 && is(400, 700) && since > 12) Application::Quit();
    });
    EXPECT_TRUE(startedFull);
    EXPECT_EQ(closed, (WindowGeometry{440, 162, 400, 700, false}));
}
