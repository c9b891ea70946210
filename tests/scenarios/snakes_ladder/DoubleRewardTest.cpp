#include <gtest/gtest.h>

#include "tests/scenarios/snakes_ladder/SnakesLadderDriver.h"

using namespace snakes_ladder_testing;

namespace {
// A match against the computer at stake 100 that the player wins by the fastest way up.
void WinAStakedMatch(AppHarness& app) {
    OpenModePanel(app, "Classic");
    StartComputerMatch(app);
    json level = Level(app);
    int mine = 0, theirs = 0;
    for (int roll : FastestRolls(level, 0)) {
        WaitForTurn(app, 0);
        int slow = SlowestRoll(level, theirs);
        // Both rolls are queued before the tap, because the computer rolls by itself once the
        // player's turn ends. The first number goes to the player, the second to the computer.
        app.Ok("random.queue", {{"ints", {roll, slow}}});
        app.Ok("tap", {{"target", "Dice.OnDiceClicked"}});
        mine = Landing(level, mine, roll);
        if (mine == 100) break;
        theirs = Landing(level, theirs, slow);
    }
    ASSERT_EQ(mine, 100);
    WaitForScreen(app, "WinScreen", 15);
}
}  // namespace

TEST(SnakesLadderDoubleReward, NoVideoReadyPaysNothingSaysSoAndLeavesTheButtonWorking) {
    AppHarness app;
    OpenGame(app);
    app.Ok("ads", {{"fill", false}, {"reward", true}, {"seconds", 2}});
    WinAStakedMatch(app);
    ASSERT_EQ(Coins(app), 2600) << "stake 100 taken, twice the stake paid";

    app.Ok("tap", {{"target", "WinScreen.DoubleReward"}});
    app.Ok("step", {{"frames", 2}});
    json d = app.Ok("state", {{"target", "Dialogbox"}})["state"];
    EXPECT_EQ(d["title"], "Video Not Available");
    EXPECT_EQ(d["message"], "The video is not available right now. Please try again later.");
    EXPECT_EQ(d["ok"], "Okay");
    app.Ok("tap", {{"target", "Dialogbox.Ok"}});
    app.Ok("advance", {{"seconds", 3}});
    EXPECT_EQ(Coins(app), 2600);
    EXPECT_TRUE(app.Ok("state", {{"target", "WinScreen"}})["state"]["doubleReward"].get<bool>());

    // Once an ad has loaded the same button plays it and doubles the payout.
    app.Ok("ads", {{"fill", true}});
    app.Ok("advance", {{"seconds", 6}});
    app.Ok("tap", {{"target", "WinScreen.DoubleReward"}});
    app.Ok("advance", {{"seconds", 4}});
    EXPECT_EQ(Coins(app), 2800);
    EXPECT_FALSE(app.Ok("state", {{"target", "WinScreen"}})["state"]["doubleReward"].get<bool>());
}
