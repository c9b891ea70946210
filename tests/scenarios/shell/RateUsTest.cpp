#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "shell/base/DialogBox.h"
#include "shell/screens/BaseScreen.h"
#include "shell/settings/SettingsScreen.h"
#include "tests/scenarios/snakes_ladder/SnakesLadderDriver.h"

using namespace snakes_ladder_testing;

namespace {
bool PromptShown(AppHarness& app) { return app.Ok("find", {{"target", "rateUs"}})["active"].get<bool>(); }

// A two-seat local match that seat 0 wins by the fastest way up, ending on the win screen.
void FinishMatch(AppHarness& app) {
    OpenModePanel(app, "Classic");
    app.Ok("tap", {{"target", "ModeSelScreen.OnNormalMode"}});
    WaitForScreen(app, "Selection", 2);
    app.Ok("tap", {{"target", "Selection.DefaultStart"}});
    WaitForScreen(app, "GamePlay", 2);
    json level = Level(app);
    // The test follows both pieces itself from the level data, since it has to know the winning
    // roll and pick a slow one for the other seat.
    int mine = 0, theirs = 0;
    for (int roll : FastestRolls(level, 0)) {
        WaitForTurn(app, 0);
        Roll(app, roll);
        mine = Landing(level, mine, roll);
        // Leaves before seat 1 rolls, because the match is over and no further turn would come to
        // wait for.
        if (mine == 100) break;
        int slow = SlowestRoll(level, theirs);
        theirs = Landing(level, theirs, slow);
        WaitForTurn(app, 1);
        Roll(app, slow);
    }
    // An ASSERT in a helper leaves the helper, not the test that called it.
    ASSERT_EQ(mine, 100);
    WaitForScreen(app, "WinScreen", 10);
}

void BackToTheGameMenu(AppHarness& app) {
    app.Ok("tap", {{"target", "WinScreen.OnBack"}});
    WaitForScreen(app, "MainMenu", 5);
}

// A second launch `minutes` after the first, then into the Snakes & Ladders menu.
void LaunchAfter(AppHarness& app, int minutes) {
    // Relaunch takes hours, and 60.0 keeps the fraction: 127 minutes become about 2.12 hours,
    // where integer division would give 2.
    app.Relaunch(minutes / 60.0);
    // No interstitials: the prompt is what is looked at, not an ad over it.
    app.Ok("ads", {{"fill", false}});
    app.Ok("step", {{"frames", 2}});
    app.Ok("tap", {{"target", "BaseMenuController.OnSnakeLadderClicked"}});
    app.Ok("wait", {{"for", {{"scene", "Snakes_Ladder"}}}, {"timeout", 10}});
    WaitForScreen(app, "MainMenu", 5);
}
}  // namespace

TEST(RateUs, EveryPartThatRegistersItselfHasTakenItsSlotByTheFirstFrame) {
    // Parts of the base scene that fill a class-wide slot when they wake must wake
    // before anything hides them; a hidden part would leave its slot empty for good.
    AppHarness app;
    app.Ok("step");
    for (const char* slot : Project::Scripts::Screens::BaseScreen::kSlots) EXPECT_NE(Project::Scripts::Screens::BaseScreen::Slot(slot), nullptr) << slot;
    EXPECT_TRUE(Project::Scripts::Base::Dialog::DialogBox_) << "DialogBox";
    EXPECT_TRUE(Project::Scripts::Screens::RateUs::Instance) << "RateUs";
    EXPECT_FALSE(PromptShown(app)) << "closed all the same";
}

TEST(RateUs, ShownTwoSecondsAfterAMatchWhenTheMinutesSinceTheLastLaunchAreAboveFour) {
    struct Case {
        int minutesLater;
        bool shown;
    } cases[] = {{127, true}, {123, false}, {124, false}, {125, true}};
    // The minutes compared are those left over after whole hours. 127 is 2 h 7 min and 125 is 2 h
    // 5 min, both above four; 123 leaves 3 and 124 leaves exactly 4, which is not enough.
    for (auto& c : cases) {
        // A new app for each case, as a prompt already shown in the process would hide the next
        // result.
        AppHarness app;
        OpenGame(app);
        LaunchAfter(app, c.minutesLater);
        FinishMatch(app);
        app.Ok("advance", {{"seconds", 1.9}});
        EXPECT_FALSE(PromptShown(app)) << c.minutesLater << " min: not before two seconds";
        // 1.9 and 0.2 seconds make 2.1, just past the delay.
        app.Ok("advance", {{"seconds", 0.2}});
        EXPECT_EQ(PromptShown(app), c.shown) << c.minutesLater << " min since the last launch";
    }
}

TEST(RateUs, OncePerProcessAndNeverAgainAfterTheRateButton) {
    AppHarness app;
    OpenGame(app);
    LaunchAfter(app, 127);
    FinishMatch(app);
    app.Ok("advance", {{"seconds", 2.1}});
    ASSERT_TRUE(PromptShown(app));
    // Closed without rating, so only the once-per-process rule can hold the prompt back after the
    // next match.
    app.Ok("tap", {{"target", "RateUs.Close"}});
    BackToTheGameMenu(app);
    FinishMatch(app);
    app.Ok("advance", {{"seconds", 3}});
    EXPECT_FALSE(PromptShown(app)) << "a second match in the same process";

    // The relaunch counts as a new process, and the prompt may show once more.
    LaunchAfter(app, 127);
    FinishMatch(app);
    app.Ok("advance", {{"seconds", 2.1}});
    ASSERT_TRUE(PromptShown(app));
    engine::Application::openedUrls.clear();
    app.Ok("tap", {{"target", "RateUs.Rate"}});
    EXPECT_FALSE(PromptShown(app));
    EXPECT_EQ(app.Ok("prefs.get", {{"key", "RateUsShown"}})["value"], 1);
    EXPECT_EQ(engine::Application::openedUrls.size(), 1u) << "the store page";

    // Both the gap and the new process would allow the prompt here, so its absence comes from the
    // stored RateUsShown.
    LaunchAfter(app, 127);
    FinishMatch(app);
    app.Ok("advance", {{"seconds", 3}});
    EXPECT_FALSE(PromptShown(app)) << "after the rate button was used";
}

TEST(RateUs, TheBackKeyClosesThePromptAndLeavesTheScreenUnderIt) {
    AppHarness app;
    OpenGame(app);
    LaunchAfter(app, 127);
    FinishMatch(app);
    BackToTheGameMenu(app);
    app.Ok("advance", {{"seconds", 2.1}});
    ASSERT_TRUE(PromptShown(app));
    app.Ok("back");
    app.Ok("step", {{"frames", 30}});
    EXPECT_FALSE(PromptShown(app));
    EXPECT_EQ(app.Ok("scene")["scene"], "Snakes_Ladder") << "the press was the prompt's only";
    // The next press is the menu's again.
    app.Ok("back");
    app.Ok("wait", {{"for", {{"scene", "Base"}}}, {"timeout", 10}});
    EXPECT_FALSE(PromptShown(app));
}
