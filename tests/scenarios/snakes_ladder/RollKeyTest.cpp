#include <gtest/gtest.h>

#include "tests/scenarios/snakes_ladder/SnakesLadderDriver.h"

using namespace snakes_ladder_testing;

namespace {
json Play(AppHarness& app) { return app.Ok("state", {{"target", "GamePlay"}})["state"]; }

void KeyRoll(AppHarness& app, int number, const char* key) {
    app.Ok("random.queue", {{"ints", {number}}});
    app.Ok("key", {{"key", key}});
}
}  // namespace

TEST(SnakesLadderRollKey, SpaceOrEnterRollsTheDieWhoseTurnItIsAndNothingWhilePaused) {
    AppHarness app;
    OpenGame(app);
    OpenModePanel(app, "Classic");
    app.Ok("tap", {{"target", "ModeSelScreen.OnNormalMode"}});
    WaitForScreen(app, "Selection", 2);
    app.Ok("tap", {{"target", "Selection.DefaultStart"}});
    WaitForScreen(app, "GamePlay", 2);

    WaitForTurn(app, 0);
    KeyRoll(app, 4, "Space");
    EXPECT_EQ(Level(app)["RolledDiceNumber"], 4);
    WaitForTurn(app, 1);
    json level = Level(app);
    EXPECT_EQ(Seats(app)["seats"][0]["progressWayCount"], Landing(level, 0, 4));

    app.Ok("back");
    ASSERT_TRUE(Play(app)["pausePanel"].get<bool>());
    KeyRoll(app, 2, "Enter");
    app.Ok("step", {{"frames", 5}});
    EXPECT_EQ(Level(app)["RolledDiceNumber"], 4) << "no roll under the pause panel";
    app.Ok("tap", {{"target", "PauseScreen.OnContinue"}});
    app.Ok("key", {{"key", "Enter"}});  // the queued 2 is still next
    EXPECT_EQ(Level(app)["RolledDiceNumber"], 2);
    WaitForTurn(app, 0);
    EXPECT_EQ(Seats(app)["seats"][1]["progressWayCount"], Landing(level, 0, 2));
}
