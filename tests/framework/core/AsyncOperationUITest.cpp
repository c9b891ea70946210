/*
 * Runs short operations under the waiting overlay and checks when it appears, hides and is shown
 * again. The fixture starts a manager with no modules, each test starts ShowAndWait as a coroutine
 * on it, and Frames then moves time on. The overlay is one shared object reached through
 * AsyncOperationUI::ui, and its "Time's up" log line tells how often it was hidden.
 */
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "framework/core/AsyncOperationUI.h"
#include "framework/core/VQXManager.h"
#include "tests/framework/core/FrameworkTestEnv.h"

namespace VQX::Core {
namespace {

engine::Routine Instant() { co_return; }

engine::Routine TakesSeconds(double seconds) { co_await engine::Wait::Realtime(seconds); }

// Sets done once the overlay's Run has ended. The flag is a reference because the coroutine goes
// on after the call that starts it has returned.
engine::Routine ShowAndWait(engine::Routine operation, float limit, bool& done) {
    co_await AsyncOperationUI::Show(std::move(operation), nullptr, limit)->Run();
    done = true;
}

class Overlay : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        UseModules("[]");
        manager = VQXManager::Instance();
        // Drains the lines logged during start-up, so the counts below cover the test alone.
        LogTexts();
    }
    static int TimesUp(const std::vector<std::string>& lines) { return static_cast<int>(std::count(lines.begin(), lines.end(), "Time's up")); }
    VQXManager* manager = nullptr;
};

TEST_F(Overlay, AnOperationDoneAtOnceShowsTheOverlayForOneFrame) {
    bool done = false;
    manager->StartCoroutine(ShowAndWait(Instant(), 10, done));
    // The operation ends inside StartCoroutine, so done is set before a frame has run, while the
    // overlay is still visible.
    EXPECT_TRUE(done);
    AsyncOperationUI* ui = AsyncOperationUI::ui.get();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->visible());
    EXPECT_EQ(ui->gameObject().parent(), &manager->gameObject());

    // It covers the screen and takes the touches meant for what is below.
    auto hit = engine::EventSystem::Raycast({540, 960});
    ASSERT_NE(hit.target, nullptr);
    EXPECT_EQ(hit.target->name, "AsyncOpUI");

    Frames(1);
    EXPECT_FALSE(ui->visible());
    // The line is logged here although the limit of 10 seconds was not reached, so it marks the
    // hiding of the overlay and not a timeout.
    EXPECT_EQ(TimesUp(LogTexts()), 1);
    EXPECT_EQ(AsyncOperationUI::ui.get(), ui);  // kept for reuse
}

TEST_F(Overlay, TheTimeLimitHidesItWhileTheCallerStillWaits) {
    bool done = false;
    manager->StartCoroutine(ShowAndWait(TakesSeconds(3), 1, done));
    AsyncOperationUI* ui = AsyncOperationUI::ui.get();
    ASSERT_NE(ui, nullptr);
    // 55 frames stay short of the one-second limit and 65 go past it, while the operation needs
    // three seconds.
    Frames(55);
    EXPECT_TRUE(ui->visible());
    EXPECT_EQ(TimesUp(LogTexts()), 0);
    Frames(10);
    EXPECT_FALSE(ui->visible());
    EXPECT_EQ(TimesUp(LogTexts()), 1);
    EXPECT_FALSE(done);
    Frames(3 * 60);
    EXPECT_TRUE(done);
    // The overlay was hidden at the limit, so the end of the operation logs no second line.
    EXPECT_EQ(TimesUp(LogTexts()), 0);

    // Shown again, the same overlay comes back with its clock restarted.
    bool again = false;
    manager->StartCoroutine(ShowAndWait(TakesSeconds(0.5), 5, again));
    EXPECT_EQ(AsyncOperationUI::ui.get(), ui);
    EXPECT_TRUE(ui->visible());
    EXPECT_EQ(ui->timeCount, 0);
    Frames(40);
    EXPECT_TRUE(again);
    EXPECT_FALSE(ui->visible());
}

TEST_F(Overlay, LayoutAndDots) {
    bool done = false;
    manager->StartCoroutine(ShowAndWait(TakesSeconds(2), 5, done));
    auto& root = AsyncOperationUI::ui->gameObject();
    auto* text = root.Find("Text")->GetComponent<engine::Text>();
    EXPECT_EQ(text->text, "<i>Please Wait...</i>");
    EXPECT_EQ(text->fontSize, 100);
    for (int i = 0; i < AsyncOperationUI::kDots; ++i) {
        auto* dot = root.Find("Dot " + std::to_string(i));
        ASSERT_NE(dot, nullptr);
        EXPECT_EQ(dot->GetComponent<engine::Image>()->sprite, "dot");
        EXPECT_FLOAT_EQ(dot->rect.anchoredPosition.x, -300.0f + 120.0f * i);
    }
    Frames(30);
    // Half a second in: the first dot is half-way down, the others further along their ping-pong.
    EXPECT_NEAR(root.Find("Dot 0")->rect.anchoredPosition.y, AsyncOperationUI::DotY(0.5f), 5.0f);

    struct Case {
        float t, v;
    };
    // PingPong rises from 0 to 1 and falls back with a period of 2: 3.2 is 1.2 into its period,
    // which gives 2 - 1.2 = 0.8.
    for (auto c : {Case{0, 0}, Case{0.25f, 0.25f}, Case{1, 1}, Case{1.5f, 0.5f}, Case{2, 0}, Case{3.2f, 0.8f}})
        EXPECT_NEAR(AsyncOperationUI::PingPong(c.t), c.v, 1e-5) << c.t;
    EXPECT_FLOAT_EQ(AsyncOperationUI::DotY(0), -150);
    EXPECT_FLOAT_EQ(AsyncOperationUI::DotY(1), -300);
}

}  // namespace
}  // namespace VQX::Core
