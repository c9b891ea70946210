#include <gtest/gtest.h>

#include "tests/scenarios/wickora/WickoraDriver.h"

using namespace wickora_testing;

// The double-reward button pressed while no video is ready says so, and works once one has loaded.
TEST(WickoraRewardedRetry, DoubleRewardPressedWithNoVideoSaysSoAndWorksOnceOneHasLoaded) {
    AppHarness app;
    OpenGame(app);
    app.Ok("ads", {{"fill", false}, {"reward", true}, {"seconds", 1}});
    Tap(app, "MainMenu.OnCrick100");
    WaitForScreen(app, "Selection", 2);
    for (int i = 0; i < 4; ++i) Tap(app, "Selection.IncrementEntryFee");
    Tap(app, "Selection.OnStart");
    WaitForScreen(app, "GamePlay", 15);
    PlayRolls(app, 0, SafeRolls(100, 0, 100), 4);
    WaitForScreen(app, "WinScreen", 5);
    ASSERT_EQ(Coins(app), 3000);

    Tap(app, "WinScreen.DoubleReward");
    app.Ok("step", {{"frames", 2}});
    EXPECT_EQ(app.Ok("state", {{"target", "Dialogbox"}})["state"]["title"], "Video Not Available");
    Tap(app, "Dialogbox.Ok");
    app.Ok("advance", {{"seconds", 1}});
    EXPECT_EQ(Coins(app), 3000);

    app.Ok("ads", {{"fill", true}});
    app.Ok("advance", {{"seconds", 6}});
    Tap(app, "WinScreen.DoubleReward");
    app.Ok("advance", {{"seconds", 4}});
    EXPECT_EQ(Coins(app), 4000) << "the button is alive again once a video has loaded";
}
