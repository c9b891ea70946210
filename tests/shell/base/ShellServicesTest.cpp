/*
 * Tests three pieces of the shell without starting the whole app: the manager registry, the dialog
 * box's show, click and close cycle, and the countdown text. The first two tests build their
 * objects by hand and reset the engine at both ends, because objects live in process-wide state
 * and would carry over into the next test. The registry is a separate static, so its test resets
 * that too.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "shell/base/AudioManager.h"
#include "shell/base/BaseManager.h"
#include "shell/base/DialogBox.h"

using namespace engine;
using namespace Project::Scripts::Base;

namespace {
struct Counting : BaseManager {
    PARLOR_COMPONENT(Counting)
public:
    // Static, so it adds up the calls of all instances; the test has to zero it before it starts.
    static inline int enters = 0;
    void OnBaseEnter() override { ++enters; }
};
}  // namespace

TEST(BaseManagerRegistry, SecondManagerWithTheSameObjectNameIsNotAdded) {
    Engine::Reset();
    BaseManager::ResetRegistry();
    Counting::enters = 0;
    GameObject::Create("Audio")->AddComponent<Counting>();
    GameObject::Create("Audio")->AddComponent<Counting>();
    GameObject::Create("Screens")->AddComponent<Counting>();
    EXPECT_EQ(BaseManager::managers().size(), 2u);
    BaseManager::EnterBase();
    // Three components were added, but the second "Audio" was refused, so only one "Audio" and
    // "Screens" are entered.
    EXPECT_EQ(Counting::enters, 2);
    BaseManager::ResetRegistry();
    Engine::Reset();
}

TEST(DialogBoxTest, CallbackGetsTheCaptionThenTheBoxCloses) {
    Engine::Reset();
    auto* layer = GameObject::Create("dialog");
    auto* go = GameObject::Create("box", layer);
    auto* box = go->AddComponent<DialogBox>();
    auto label = [&](const char* n) { return Ref<Text>(GameObject::Create(n, go)->AddComponent<Text>()); };
    box->title = label("t");
    box->text = label("x");
    box->button1 = label("b1");
    auto* b2 = GameObject::Create("b2", go);
    box->button2 = Ref<Text>(b2->AddComponent<Text>());
    box->button2Object = Ref<GameObject>(b2);
    box->dialogLayer = Ref<GameObject>(layer);

    std::string answer;
    bool shownDuringCallback = false;
    box->ShowDialogBox("Exit", "Are you sure?", "No", "Yes", [&](const std::string& a) {
        answer = a;
        // Sampled inside the callback, because the box is already closed once ButtonClicked
        // returns.
        shownDuringCallback = box->shown();
    });
    EXPECT_TRUE(b2->activeSelf());
    box->ButtonClicked(2);
    EXPECT_EQ(answer, "Yes");
    EXPECT_TRUE(shownDuringCallback) << "the callback runs before the box closes";
    EXPECT_FALSE(box->shown());
    EXPECT_FALSE(layer->activeSelf());

    box->ShowDialogBox("Network Lost", "Please check your internet connection", "Okay", nullptr);
    EXPECT_FALSE(b2->activeSelf()) << "one-button form";
    box->ButtonClicked(1);
    EXPECT_FALSE(box->shown());
    Engine::Reset();
}

TEST(CountdownLabel, ShowsDaysHoursMinutesSeconds) {
    // 83109 seconds make 0 days, 23 hours, 5 minutes and 9 seconds; below, 61 seconds carry over
    // into 1 minute and 1 second.
    EXPECT_EQ(Timer::Format(TimeSpan::FromSeconds(23 * 3600 + 5 * 60 + 9)), "00:23:05:09");
    EXPECT_EQ(Timer::Format(TimeSpan::FromDays(3) + TimeSpan::FromSeconds(61)), "03:00:01:01");
}
