/*
 * Checks that one back press is handled once when a shell screen lies over a running game. The
 * first press must close the profile and leave the game's menu alone; the second must reach the
 * game and take the app back to the base scene.
 */
#include <gtest/gtest.h>

#include "tests/scenarios/snakes_ladder/SnakesLadderDriver.h"

using namespace snakes_ladder_testing;

namespace {
json Screens(AppHarness& app) { return app.Ok("screens")["screens"]; }

int GameExits(AppHarness& app) {
    int n = 0;
    json events = app.Ok("events.take")["events"];
    // The comparison adds 1 for a matching event and 0 otherwise.
    for (auto& e : events) n += e["name"] == "OnGameExit";
    return n;
}
}  // namespace

TEST(BackKey, OnePressReachesTheShellScreenOverAGameAndOnlyThen) {
    AppHarness app;
    OpenGame(app);
    // Drops the events of opening the game, so the exits counted below come from the presses.
    app.Ok("events.take");
    app.Ok("tap", {{"target", "MainMenu.OnProfileClicked"}});
    app.Ok("wait", {{"for", {{"screen", "Base:ProfileMenu"}}}, {"timeout", 2}});

    app.Ok("back");
    app.Ok("wait", {{"for", {{"screen", "Base:Gameplay"}}}, {"timeout", 2}});
    // Thirty more frames give a press that leaked through to the game time to show its effect.
    app.Ok("step", {{"frames", 30}});
    EXPECT_EQ(app.Ok("scene")["scene"], "Snakes_Ladder") << "the press closed the profile and nothing else";
    EXPECT_EQ(Screens(app)["Snakes_Ladder"], "MainMenu");
    EXPECT_EQ(GameExits(app), 0);

    // With the profile gone the next press is the game's: its menu leaves the game.
    app.Ok("back");
    app.Ok("wait", {{"for", {{"scene", "Base"}}}, {"timeout", 5}});
    EXPECT_EQ(GameExits(app), 1);
}
