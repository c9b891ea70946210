#include <gtest/gtest.h>

#include "tests/scenarios/wickora/WickoraDriver.h"

using namespace wickora_testing;

TEST(WickoraRollKey, SpaceRollsTheDiceOfThePlayerToMove) {
    AppHarness app;
    OpenGame(app);
    StartPassAndPlay(app, 100);
    WaitForTurn(app, 0);
    app.Ok("random.queue", {{"ints", {3}}});
    app.Ok("key", {{"key", "Space"}});
    WaitForTurn(app, 1);
    EXPECT_EQ(Token(app, 0)["currentPlayerIndex"], 3);
    app.Ok("random.queue", {{"ints", {2}}});
    app.Ok("key", {{"key", "Enter"}});
    WaitForTurn(app, 0);
    EXPECT_EQ(Token(app, 1)["currentPlayerIndex"], 2);
}
