#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Redraw.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/world/WorldObjects.h"
#include "tests/support/TestKit.h"

using namespace engine;

namespace {
using Host = parlor::testing::TestHost;
constexpr double kNever = std::numeric_limits<double>::infinity();

// A small menu: a panel with a label and a button picture, and a hidden dialog.
class RedrawTest : public ::testing::Test {
public:
    void SetUp() override {
        Engine::Reset();
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        panel = GameObject::Create("Panel", canvas);
        label = GameObject::Create("Label", panel)->AddComponent<Text>();
        label->text = "Coins 2500";
        picture = GameObject::Create("Play", panel)->AddComponent<Image>();
        picture->sprite = "icon/play";
        button = picture->gameObject().AddComponent<Button>();
        dialog = GameObject::Create("Dialog", canvas);
        dialog->AddComponent<CanvasGroup>();
        dialog->SetActive(false);
        host = GameObject::Create("Host")->AddComponent<Host>();
        Engine::Step(Engine::kFixedStep);  // everything has started
    }
    void TearDown() override { Engine::Reset(); }

    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
    GameObject* dialog = nullptr;
    Text* label = nullptr;
    Image* picture = nullptr;
    Button* button = nullptr;
    Host* host = nullptr;
};

struct Change {
    const char* name;
    std::function<void(RedrawTest&)> apply;
};

// A component that polls in Update.
struct Poller : Component {
    PARLOR_COMPONENT(Poller)
public:
    void Update() override {}
};
}  // namespace

TEST_F(RedrawTest, EveryDrawnChangeAltersTheDigestAndNothingElseDoes) {
    const Change drawn[] = {
        {"text", [](RedrawTest& t) { t.label->text = "Coins 2600"; }},
        {"font size", [](RedrawTest& t) { t.label->fontSize = 50; }},
        {"sprite", [](RedrawTest& t) { t.picture->sprite = "icon/pause"; }},
        {"colour", [](RedrawTest& t) { t.picture->color.a = 0.5f; }},
        {"fill", [](RedrawTest& t) {
             t.picture->type = Image::Type::Filled;
             t.picture->fillAmount = 0.25f;
         }},
        {"position", [](RedrawTest& t) { t.panel->rect.anchoredPosition.x += 1; }},
        {"scale", [](RedrawTest& t) { t.panel->rect.localScale = {0.9f, 0.9f, 1}; }},
        {"rotation", [](RedrawTest& t) { t.label->rect().rotation = 5; }},
        {"shown", [](RedrawTest& t) { t.dialog->SetActive(true); }},
        {"hidden", [](RedrawTest& t) { t.panel->SetActive(false); }},
        {"drawing order", [](RedrawTest& t) { t.picture->gameObject().SetAsFirstSibling(); }},
        {"new parent", [](RedrawTest& t) { t.label->gameObject().SetParent(t.canvas); }},
        {"component off", [](RedrawTest& t) { t.label->SetEnabled(false); }},
        {"new object", [](RedrawTest& t) { GameObject::Create("Badge", t.panel)->AddComponent<Image>(); }},
        {"not interactable", [](RedrawTest& t) { t.button->interactable = false; }},
        {"screen size", [](RedrawTest&) { Screen::width = 700; }},
    };
    for (auto& c : drawn) {
        SCOPED_TRACE(c.name);
        SetUp();
        auto before = Redraw::Digest();
        c.apply(*this);
        EXPECT_NE(Redraw::Digest(), before);
        Screen::width = 1080;
    }

    const Change unseen[] = {
        {"same text again", [](RedrawTest& t) { t.label->text = std::string("Coins ") + "2500"; }},
        {"hit target only", [](RedrawTest& t) { t.picture->raycastTarget = false; }},
        {"inside a hidden dialog", [](RedrawTest& t) { GameObject::Create("Row", t.dialog)->AddComponent<Text>()->text = "x"; }},
        {"already active", [](RedrawTest& t) { t.panel->SetActive(true); }},
        {"already last", [](RedrawTest& t) { t.host->gameObject().SetAsLastSibling(); }},
        {"a frame of polling", [](RedrawTest&) { Engine::Step(Engine::kFixedStep); }},
    };
    for (auto& c : unseen) {
        SCOPED_TRACE(c.name);
        SetUp();
        auto before = Redraw::Digest();
        c.apply(*this);
        EXPECT_EQ(Redraw::Digest(), before);
    }
}

TEST_F(RedrawTest, AFrameIsNeededOnlyAfterAChangeOrARequest) {
    EXPECT_TRUE(Redraw::Needed()) << "the first frame always draws";
    Redraw::Drawn();
    EXPECT_FALSE(Redraw::Needed());
    label->text = "Coins 0";
    EXPECT_TRUE(Redraw::Needed());
    Redraw::Drawn();
    EXPECT_FALSE(Redraw::Needed());
    Redraw::Request();  // the window was exposed
    EXPECT_TRUE(Redraw::Needed());
    Redraw::Drawn();
    EXPECT_FALSE(Redraw::Needed());
}

TEST_F(RedrawTest, TheLoopMayWaitUntilTheNextDueRoutineOrCall) {
    EXPECT_EQ(Engine::SecondsUntilNextStep(), kNever) << "an idle menu waits for input";

    host->Invoke("later", 2, [] {});
    EXPECT_NEAR(Engine::SecondsUntilNextStep(), 2, 1e-9);
    Time::timeScale = 0.5f;  // scaled calls come later in real time
    EXPECT_NEAR(Engine::SecondsUntilNextStep(), 4, 1e-9);
    Time::timeScale = 0;  // paused: only input can move anything
    EXPECT_EQ(Engine::SecondsUntilNextStep(), kNever);
    Time::timeScale = 1;

    auto realtime = [&]() -> Routine { co_await Wait::Realtime(0.5); };
    host->StartCoroutine(realtime());
    EXPECT_NEAR(Engine::SecondsUntilNextStep(), 0.5, 1e-9);

    bool ready = false;
    auto polling = [&]() -> Routine {
        auto w = Wait::Until([&ready] { return ready; });
        co_await w;
    };
    host->StartCoroutine(polling());
    EXPECT_EQ(Engine::SecondsUntilNextStep(), 0) << "a condition is checked every frame";
    ready = true;
    Engine::Step(Engine::kFixedStep);
    EXPECT_NEAR(Engine::SecondsUntilNextStep(), 0.5 - Engine::kFixedStep, 1e-6);
}

TEST_F(RedrawTest, UpdatesInputAndRunningAnimationsKeepFramesComing) {
    const Change busy[] = {
        {"a component with Update", [](RedrawTest& t) { t.panel->AddComponent<Poller>(); }},
        {"queued input", [](RedrawTest&) { Input::QueueBack(); }},
        {"a playing animator", [](RedrawTest& t) {
             auto* a = t.panel->AddComponent<Animator>();
             a->AddState("Pop", {});
             Engine::Step(Engine::kFixedStep);
             a->Play("Pop");
         }},
        {"particles in the air", [](RedrawTest& t) {
             auto* p = t.panel->AddComponent<ParticleSystem>();
             Engine::Step(Engine::kFixedStep);
             p->Play();
         }},
        {"main-thread work", [](RedrawTest&) { MainThreadQueue::Post([] {}); }},
    };
    for (auto& c : busy) {
        SCOPED_TRACE(c.name);
        SetUp();
        ASSERT_EQ(Engine::SecondsUntilNextStep(), kNever);
        c.apply(*this);
        EXPECT_EQ(Engine::SecondsUntilNextStep(), 0);
    }
    MainThreadQueue::Drain();

    // An animator that has played its state out, or that never played, needs no frames.
    SetUp();
    auto* a = panel->AddComponent<Animator>();
    a->AddState("Pop", {0.1f, false, {}, nullptr});
    Engine::Step(Engine::kFixedStep);
    EXPECT_EQ(Engine::SecondsUntilNextStep(), kNever);
    a->Play("Pop");
    for (int i = 0; i < 10; ++i) Engine::Step(Engine::kFixedStep);
    EXPECT_EQ(Engine::SecondsUntilNextStep(), kNever);
}

// A loop that sleeps until the next due call and then steps the time that passed
// keeps scaled timers on time: a 3 s call at half speed fires after 6 s in one step.
TEST_F(RedrawTest, SteppingTheWholeWaitKeepsScaledTimersOnTime) {
    Time::timeScale = 0.5f;
    double firedAt = -1;
    host->Invoke("turn timer", 3, [&] { firedAt = Time::unscaledTime; });
    int steps = 0;
    double started = Time::unscaledTime;
    while (firedAt < 0 && steps < 100) {
        Engine::Step(Engine::SecondsUntilNextStep());
        ++steps;
    }
    EXPECT_EQ(steps, 1);
    EXPECT_NEAR(firedAt - started, 6, 1e-6);
}
