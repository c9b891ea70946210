#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "shell/screens/BaseScreenManager.h"
#include "shell/screens/ScreenSwitcher.h"

using namespace engine;
using Project::Scripts::Screens::BaseScreenManager;
using Project::Scripts::Screens::ScreenSwitcher;

namespace {
std::vector<std::string> gLog;

// A screen whose enter and exit each take a few frames.
struct Slow : Component {
    PARLOR_COMPONENT(Slow)
public:
    std::string tag;
    Routine EnterAsync(Slow* previous) {
        // Logged before the first wait, so gLog shows the order in which routines began, not when
        // they ended.
        gLog.push_back("enter " + tag + " from " + (previous ? previous->tag : "none"));
        for (int i = 0; i < 3; ++i) co_await Wait::Frame();
    }
    Routine ExitAsync(Slow* next) {
        gLog.push_back("exit " + tag + " to " + (next ? next->tag : "none"));
        for (int i = 0; i < 3; ++i) co_await Wait::Frame();
    }
    // Showing and hiding only flip the object's active flag, which lets a test tell from
    // activeSelf() that a screen was put away.
    void InitializeScreen() { gameObject().SetActive(true); }
    void UnsetScreen() { gameObject().SetActive(false); }
};

struct Host : Component {
    PARLOR_COMPONENT(Host)
public:
    ScreenSwitcher<Slow> switcher;
    void Update() override { switcher.Tick(*this); }
};

class ScreenSwitcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        gLog.clear();
        host = GameObject::Create("manager")->AddComponent<Host>();
        for (const char* t : {"A", "B", "C"}) {
            auto* s = GameObject::Create(t, &host->gameObject())->AddComponent<Slow>();
            s->tag = t;
            // Screens start hidden, so one that is active later was shown by a switch.
            s->gameObject().SetActive(false);
            screens.push_back(s);
        }
    }
    void TearDown() override { Engine::Reset(); }
    // Five frames are enough for the first screen's three-frame enter; twenty leave room for two
    // full switches in a row.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Step(Engine::kFixedStep);
    }
    Host* host = nullptr;
    std::vector<Slow*> screens;
};
}  // namespace

TEST_F(ScreenSwitcherTest, OnlyTheLatestWaitingRequestIsCarriedOut) {
    auto& sw = host->switcher;
    sw.SetScreen(*host, screens[0]);
    Frames(5);
    sw.SetScreen(*host, screens[1]);  // starts a switch A -> B
    sw.SetScreen(*host, screens[2]);  // waits
    sw.SetScreen(*host, screens[0]);  // replaces the waiting request
    Frames(20);
    // C never appears because its request was replaced while waiting. A is entered again from B,
    // since the running switch to B is finished first and not cut short.
    EXPECT_EQ(gLog, (std::vector<std::string>{"enter A from none", "exit A to B", "enter B from A", "exit B to A", "enter A from B"}));
    EXPECT_EQ(sw.CurrentScreen.get(), screens[0]);
    EXPECT_FALSE(screens[1]->gameObject().activeSelf());
}

TEST_F(ScreenSwitcherTest, RequestForTheScreenBeingSwitchedToIsDropped) {
    auto& sw = host->switcher;
    sw.SetScreen(*host, screens[0]);
    Frames(5);
    sw.SetScreen(*host, screens[1]);
    sw.SetScreen(*host, screens[1]);
    Frames(20);
    // Had the repeated request been queued, more lines would follow these three.
    EXPECT_EQ(gLog, (std::vector<std::string>{"enter A from none", "exit A to B", "enter B from A"}));
}

TEST(AspectRatio, ClassesFollowTheLayoutThresholds) {
    struct Case {
        // Each class has a value near its lower edge, such as 1.87, 1.74 and 1.55. The last ratio,
        // 1.3333, lies below them all and gets an empty class.
        float ratio;
        const char* cls;
    } cases[] = {{2.1666f, "19.5:9"}, {1.87f, "19.5:9"}, {1.7777f, "16:9"}, {1.74f, "16:9"}, {1.6667f, "5:3"},
                 // 1.6 as a float is a hair above 1.6 as a double, so a 16:10 screen logs as 5:3.
                 {1.6f, "5:3"}, {1.55f, "3:2"}, {1.5f, "3:2"}, {1.3333f, ""}};
    for (auto& c : cases) EXPECT_EQ(BaseScreenManager::AspectClass(c.ratio), c.cls) << c.ratio;
}
