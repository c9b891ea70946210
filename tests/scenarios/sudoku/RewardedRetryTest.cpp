#include <gtest/gtest.h>

#include "tests/scenarios/sudoku/SudokuDriver.h"

using namespace sudoku_testing;

// A continue pressed while no video is ready says so, and the same button works once one has loaded.
TEST(SudokuRewardedRetry, ContinuePressedWithNoVideoSaysSoAndWorksOnceOneHasLoaded) {
    AppHarness app;
    OpenGame(app);
    app.Ok("ads", {{"fill", false}, {"reward", true}, {"seconds", 1}});
    app.Ok("advance", {{"seconds", 5}});
    app.Ok("select", {{"target", "dropdown"}, {"option", "Hard"}});
    json b = Board(app);
    Pos p = EmptyCells(app)[0];
    for (int i = 0; i < 3; ++i) Enter(app, p, WrongDigit(b, p));
    WaitForScreen(app, "GameOver", 1);

    app.Ok("tap", {{"target", "GameOver.ContinueWithAd"}});
    app.Ok("step", {{"frames", 2}});
    EXPECT_EQ(app.Ok("state", {{"target", "Dialogbox"}})["state"]["title"], "Video Not Available");
    app.Ok("tap", {{"target", "Dialogbox.Ok"}});
    app.Ok("advance", {{"seconds", 1}});
    EXPECT_EQ(GameScreen(app), "GameOver");

    app.Ok("ads", {{"fill", true}});
    app.Ok("advance", {{"seconds", 6}});
    app.Ok("tap", {{"target", "GameOver.ContinueWithAd"}});
    app.Ok("advance", {{"seconds", 5}});
    WaitForScreen(app, "GamePlay", 5);
    EXPECT_EQ(Level(app)["LifeCount"], 2);
}
