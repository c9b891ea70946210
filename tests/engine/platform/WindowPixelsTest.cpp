// The real window under an X server of its own (Xvfb): what a tap changes reaches the
// window's pixels, read back from the server, on the frame that handles the tap, and
// a frame that changes nothing is not drawn at all.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "tests/engine/platform/XWindowPixels.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestKit.h"

using namespace engine;

namespace {
void Push(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}
}  // namespace

// "auto" draws with the GPU only on real hardware; under Xvfb OpenGL is Mesa's
// software rasteriser, so it must fall back to SDL's software renderer and say so.
class WindowPixels : public ::testing::TestWithParam<const char*> {};

TEST_P(WindowPixels, ATapReachesTheWindowOnTheNextFrameAndIdleFramesAreNotDrawn) {
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is not installed";
#if defined(__SANITIZE_ADDRESS__)
    // Mesa's software OpenGL driver leaks and is unloaded before the leak check can name it.
    if (std::string(GetParam()) == "auto") GTEST_SKIP() << "not under the address sanitizer";
#endif
    parlor::testing::ChildProcess xvfb({"Xvfb", "-displayfd", "1", "-screen", "0", "800x1100x24", "-nolisten", "tcp"});
    std::string number;
    ASSERT_TRUE(xvfb.ReadLine(number, 10)) << "Xvfb did not start";
    const std::string display = ":" + number;
    std::string oldDriver = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
    ::setenv("DISPLAY", display.c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);

    Engine::Reset();
    Application::quitRequested = false;
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto* swatch = GameObject::Create("Swatch", canvas);
    swatch->rect.anchorMin = {0, 1};
    swatch->rect.anchorMax = {1, 1};
    swatch->rect.pivot = {0.5f, 1};
    swatch->rect.sizeDelta = {0, 400};  // the top 400 canvas units: window rows 0..200
    auto* swatchImage = swatch->AddComponent<Image>();
    swatchImage->color = Color::Rgb(0xFF0000);
    auto* button = GameObject::Create("Button", canvas);
    button->rect.sizeDelta = {300, 300};  // centred
    button->AddComponent<Image>();
    bool clicked = false;
    button->AddComponent<Button>()->Bind("Test.Recolour", [&] {
        swatchImage->color = Color::Rgb(0x00FF00);
        clicked = true;
    });
    // Nothing in the scene runs by itself: the loop sleeps until this call is due.
    auto* host = GameObject::Create("Host")->AddComponent<parlor::testing::TestHost>();
    bool due = false;
    host->Invoke("tap", 0.3, [&] { due = true; });

    enum class Phase { Starting, Tapped, Moved, Done } phase = Phase::Starting;
    int frames = 0, framesBeforeDue = 0;
    unsigned long before = 0, afterTap = 0, afterMove = 0;
    bool tapFrameDrawn = false, moveFrameDrawn = true;
    bool moveHandled = false;
    WindowOptions opt;
    opt.renderDriver = GetParam();
    Log::Take();
    std::string drawnWith;
    opt.afterFrame = [&](SDL_Window* win, bool drawn) {
        if (SDL_RendererInfo info{}; SDL_GetRendererInfo(SDL_GetRenderer(win), &info) == 0 && info.name) drawnWith = info.name;
        ++frames;
        if (frames > 300) Application::Quit();
        switch (phase) {
            case Phase::Starting:
                if (!due) break;
                framesBeforeDue = frames;
                before = parlor::testing::XWindowPixel(win, 270, 60);
                Push(SDL_MOUSEBUTTONDOWN, 270, 480);  // the window's centre is the canvas's centre
                Push(SDL_MOUSEBUTTONUP, 270, 480);
                phase = Phase::Tapped;
                break;
            case Phase::Tapped:
                if (!clicked) break;
                tapFrameDrawn = drawn;
                afterTap = parlor::testing::XWindowPixel(win, 270, 60);
                Push(SDL_MOUSEMOTION, 40, 900);  // moves over nothing that reacts
                phase = Phase::Moved;
                break;
            case Phase::Moved:
                if (!moveHandled) break;
                moveFrameDrawn = drawn;
                afterMove = parlor::testing::XWindowPixel(win, 270, 60);
                phase = Phase::Done;
                Application::Quit();
                break;
            case Phase::Done: break;
        }
    };
    std::string error;
    bool ok = RunWindow(
        opt,
        [&](double dt) {
            Engine::Step(dt);
            for (auto& p : Input::FramePointers())
                if (p.kind == PointerEvent::Kind::Move) moveHandled = true;
        },
        error);
    ::setenv("SDL_VIDEODRIVER", oldDriver.empty() ? "dummy" : oldDriver.c_str(), 1);
    xvfb.Signal(SIGTERM);
    xvfb.Wait(5);
    Application::quitRequested = false;
    Engine::Reset();

    ASSERT_TRUE(ok) << error;
    bool toldWhich = false;
    for (auto& line : Log::Take())
        if (line.text.find("Render driver auto: drawing in software") != std::string::npos) toldWhich = true;
    EXPECT_EQ(toldWhich, opt.renderDriver == "auto");
    EXPECT_EQ(drawnWith, "software") << "Xvfb has no GPU";
    ASSERT_EQ(phase, Phase::Done) << "the window stopped before the tap was seen";
    EXPECT_EQ(before, 0xFF0000ul);
    EXPECT_TRUE(tapFrameDrawn);
    EXPECT_EQ(afterTap, 0x00FF00ul) << "the tap's change is not in the window on the frame that handled it";
    EXPECT_FALSE(moveFrameDrawn) << "a frame that changed nothing was drawn";
    EXPECT_EQ(afterMove, 0x00FF00ul);
    // Spinning at 60 frames a second would take about 18 frames to reach the call due after 0.3 s.
    EXPECT_LT(framesBeforeDue, 10) << "the loop did not sleep until the call was due";
}

INSTANTIATE_TEST_SUITE_P(Drivers, WindowPixels, ::testing::Values("software", "auto"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });
