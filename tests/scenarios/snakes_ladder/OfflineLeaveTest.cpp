#include <gtest/gtest.h>

#include "tests/scenarios/snakes_ladder/SnakesLadderDriver.h"

using namespace snakes_ladder_testing;

// A player whose connection drops mid-match still reaches the panels the back key opens: the
// no-connection overlay covers the board, not them, so the match can be left without a connection.
TEST(SnakesLadderOffline, TheBackKeyPanelsStayReachableWhileTheConnectionIsGone) {
    AppHarness app;
    OpenGame(app);
    OpenModePanel(app, "Classic");
    StartComputerMatch(app);
    app.Ok("advance", {{"seconds", 6}});
    app.Ok("net", {{"reachable", false}});
    app.Ok("step", {{"frames", 3}});
    ASSERT_TRUE(app.Ok("find", {{"target", "noInternet"}})["active"].get<bool>());
    EXPECT_FALSE(app.Do("tap", {{"target", "Dice.OnDiceClicked"}})["ok"].get<bool>()) << "the overlay still covers the board";

    app.Ok("back");
    app.Ok("tap", {{"target", "GamePlay.OnlinePauseExit"}});
    app.Ok("tap", {{"target", "Quit.OnBack"}});
    WaitForScreen(app, "MainMenu", 2);
    EXPECT_EQ(Coins(app), 2400) << "leaving forfeits the stake, offline too";
}
