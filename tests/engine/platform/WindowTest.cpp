#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"

using namespace engine;

namespace {
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Application::quitRequested = false;
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    void TearDown() override {
        Application::quitRequested = false;
        Engine::Reset();
    }
    static void Push(SDL_Event e) { SDL_PushEvent(&e); }
    // Zeroes the whole event first, so the fields not set here stay 0 in both the press and the
    // release.
    static SDL_Event Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event Key(SDL_Keycode k) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        return e;
    }
    GameObject* canvas = nullptr;
};
}  // namespace

// Runs under SDL_VIDEODRIVER=dummy: a real SDL window without a display.
TEST_F(WindowTest, ClicksKeysAndClosingArriveThroughTheWindow) {
    auto* button = GameObject::Create("Button", canvas);
    button->rect.sizeDelta = {200, 200};  // centred on the canvas
    button->AddComponent<Image>();
    int clicks = 0;
    button->AddComponent<Button>()->Bind("Test.Click", [&] { ++clicks; });
    int frames = 0, backs = 0;
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);  // never a real window, whoever runs the tests
    WindowOptions opt;
    std::string error;
    bool ok = RunWindow(
        opt,
        [&](double dt) {
            EXPECT_GE(dt, 0);
            Engine::Step(dt);
            if (Input::BackKeyDown()) ++backs;
            ++frames;
            if (frames == 1) {
                EXPECT_EQ(Screen::width, 540);
                EXPECT_EQ(Screen::height, 960);
                Push(Mouse(SDL_MOUSEBUTTONDOWN, 270, 480));  // the window's centre is the canvas's centre
                Push(Mouse(SDL_MOUSEBUTTONUP, 270, 480));
                Push(Mouse(SDL_MOUSEBUTTONDOWN, 20, 20));  // off the button
                Push(Mouse(SDL_MOUSEBUTTONUP, 20, 20));
            }
            // Nothing in this scene runs by itself, so each push is what wakes the next frame.
            if (frames == 2) Push(Key(SDLK_ESCAPE));
            if (frames == 3) {
                SDL_Event q{};
                q.type = SDL_QUIT;
                Push(q);
            }
            ASSERT_LT(frames, 100) << "the window never closed";
        },
        error);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(Application::quitRequested);
    EXPECT_EQ(RenderBackend::current, nullptr);
}

TEST_F(WindowTest, BackspaceEditsAFocusedFieldAndTypedTextIsQueued) {
    auto* field = GameObject::Create("Field", canvas)->AddComponent<InputField>();
    field->ActivateInputField();
    EventSystem::selected = Ref<GameObject>(&field->gameObject());
    field->SetText("ab");
    Letterbox box = Letterbox::Fit(540, 960);
    window_input::Handle(Key(SDLK_BACKSPACE), box, 1);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "c\xC3\xA9");  // "cé"
    window_input::Handle(text, box, 1);
    Engine::Step(Engine::kFixedStep);
    EXPECT_EQ(field->text(), "ac\xC3\xA9");
    EXPECT_FALSE(Input::BackKeyDown());
    // Without a focused field Backspace is no back key either: only Escape is.
    EventSystem::selected = nullptr;
    window_input::Handle(Key(SDLK_BACKSPACE), box, 1);
    Engine::Step(Engine::kFixedStep);
    EXPECT_FALSE(Input::BackKeyDown());
    window_input::Handle(Key(SDLK_ESCAPE), box, 1);
    Engine::Step(Engine::kFixedStep);
    EXPECT_TRUE(Input::BackKeyDown());
}

TEST_F(WindowTest, KeysReachTheGamesByNameOnlyWhileNoTextFieldHasFocus) {
    Letterbox box = Letterbox::Fit(540, 960);
    auto keys = [] {
        std::vector<std::string> out;
        for (auto& k : Input::FrameKeys()) out.push_back((k.ctrl ? "Ctrl+" : "") + k.name);
        return out;
    };
    SDL_Event ctrlZ = Key(SDLK_z);
    ctrlZ.key.keysym.mod = KMOD_LCTRL;
    for (SDL_Event e : {Key(SDLK_UP), Key(SDLK_KP_ENTER), Key(SDLK_7), Key(SDLK_n), ctrlZ, Key(SDLK_F11), Key(SDLK_F5)})
        window_input::Handle(e, box, 1);
    Engine::Step(Engine::kFixedStep);
    EXPECT_EQ(keys(), (std::vector<std::string>{"Up", "Enter", "7", "N", "Ctrl+Z", "F11"}));
    Engine::Step(Engine::kFixedStep);
    EXPECT_TRUE(keys().empty()) << "a key lasts one frame";

    // A held arrow repeats; a held Space does not roll again and again.
    SDL_Event held = Key(SDLK_LEFT), heldSpace = Key(SDLK_SPACE);
    held.key.repeat = heldSpace.key.repeat = 1;
    window_input::Handle(held, box, 1);
    window_input::Handle(heldSpace, box, 1);
    Engine::Step(Engine::kFixedStep);
    EXPECT_EQ(keys(), (std::vector<std::string>{"Left"}));

    // With a field focused, its edit keys go to it and nothing reaches the games.
    auto* field = GameObject::Create("Field", canvas)->AddComponent<InputField>();
    field->ActivateInputField();
    EventSystem::selected = Ref<GameObject>(&field->gameObject());
    for (SDL_Event e : {Key(SDLK_UP), Key(SDLK_n), Key(SDLK_SPACE), Key(SDLK_RETURN)}) window_input::Handle(e, box, 1);
    Engine::Step(Engine::kFixedStep);
    EXPECT_TRUE(keys().empty());

    // Automation's names go through the same door.
    EventSystem::selected = nullptr;
    EXPECT_TRUE(Input::PressKey("up"));
    EXPECT_TRUE(Input::PressKey("y", true));
    EXPECT_FALSE(Input::PressKey("Hyper"));
    EXPECT_FALSE(Input::PressKey("10"));
    EXPECT_TRUE(Input::PressKey("ESCAPE"));
    Engine::Step(Engine::kFixedStep);
    EXPECT_EQ(keys(), (std::vector<std::string>{"Up", "Ctrl+Y"}));
    EXPECT_TRUE(Input::BackKeyDown()) << "Escape is the back key, not a game key";
}

TEST_F(WindowTest, TheWheelScrollsTheAreaUnderThePointer) {
    auto* area = GameObject::Create("Scroll", canvas);
    area->rect.sizeDelta = {600, 600};
    auto* sr = area->AddComponent<ScrollRect>();
    auto* content = GameObject::Create("Content", area);
    // Both anchors lie on the top edge, so the content is as wide as the area and hangs down from
    // its top. At 2200 high in a 600 high area it has 1600 units to scroll.
    content->rect.anchorMin = {0, 1};
    content->rect.anchorMax = {1, 1};
    content->rect.pivot = {0.5f, 1};
    content->rect.sizeDelta = {0, 2200};
    sr->content = Ref<GameObject>(content);
    EXPECT_FALSE(window_input::ScrollAt({50, 50}, -1));  // nothing to scroll there
    EXPECT_TRUE(window_input::ScrollAt({540, 960}, -2));  // two notches towards the end
    // Position 1 is the top. Scrolling towards the end lowers it and moves the content up, hence
    // the positive y below.
    EXPECT_LT(sr->verticalNormalizedPosition(), 1);
    EXPECT_GT(content->rect.anchoredPosition.y, 0);
    // Far more notches than the distance left: the position must stop at exactly 1 and not
    // overshoot.
    window_input::ScrollAt({540, 960}, 100);
    EXPECT_EQ(sr->verticalNormalizedPosition(), 1);
}

// A sleeping loop (nothing in the scene runs by itself) still takes work that another
// thread hands to the main thread, at once rather than at the next input.
TEST_F(WindowTest, WorkPostedFromAnotherThreadWakesASleepingWindow) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::atomic<bool> ran{false}, watchdog{false};
    std::thread worker;
    std::thread guard;
    int frames = 0;
    WindowOptions opt;
    std::string error;
    bool ok = RunWindow(
        opt,
        [&](double dt) {
            Engine::Step(dt);
            if (++frames != 1) return;
            worker = std::thread([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                MainThreadQueue::Post([&] {
                    ran = true;
                    Application::Quit();
                });
            });
            // Ends a loop that never wakes, so the test fails instead of hanging.
            guard = std::thread([&] {
                for (int i = 0; i < 100 && !ran; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
                if (ran) return;
                watchdog = true;
                SDL_Event q{};
                q.type = SDL_QUIT;
                SDL_PushEvent(&q);
            });
        },
        error);
    if (worker.joinable()) worker.join();
    if (guard.joinable()) guard.join();
    ASSERT_TRUE(ok) << error;
    EXPECT_TRUE(ran);
    EXPECT_FALSE(watchdog) << "the posted work waited until something else woke the window";
}
