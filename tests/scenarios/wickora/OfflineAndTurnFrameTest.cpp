#include <gtest/gtest.h>

#include "tests/scenarios/wickora/WickoraDriver.h"

using namespace wickora_testing;

namespace {
bool Shown(AppHarness& app, const std::string& target) { return app.Ok("find", {{"target", target}})["active"].get<bool>(); }
}  // namespace

// A player whose connection drops mid-match still reaches the quit panel: the no-connection
// overlay covers the board, not the panel the back key opens.
TEST(WickoraOffline, TheBackKeyPanelStaysReachableWhileTheConnectionIsGone) {
    AppHarness app;
    OpenGame(app);
    StartOnline(app, 100);
    app.Ok("net", {{"reachable", false}});
    app.Ok("step", {{"frames", 3}});
    ASSERT_TRUE(Shown(app, "noInternet"));
    EXPECT_FALSE(app.Do("tap", {{"target", "Dice.OnDiceClicked"}})["ok"].get<bool>()) << "the overlay still covers the board";

    app.Ok("back");
    Tap(app, "GamePlay.OnOnlineClose");
    EXPECT_TRUE(Shown(app, "noInternet")) << "resuming returns to the overlay";
    app.Ok("back");
    Tap(app, "GamePlay.OnOnlineExit");
    EXPECT_EQ(app.Ok("dialog")["title"], "Quit");
    Tap(app, "dialogBox/text:yes");
    WaitForScreen(app, "MainMenu", 2);
    EXPECT_EQ(Coins(app), 2400) << "quitting forfeits the stake, offline too";
}

// Only the player whose turn it is wears the turn frame, from the very first turn of the scene.
TEST(WickoraTurnFrame, OnlyThePlayerWhoseTurnItIsIsFramed) {
    AppHarness app;
    OpenGame(app);
    StartPassAndPlay(app, 100);
    WaitForTurn(app, 0);
    EXPECT_TRUE(Shown(app, "profileHolderAnim1"));
    EXPECT_FALSE(Shown(app, "profileHolderAnim2")) << "the second player's frame is lit before their first turn";
    Roll(app, 2);
    WaitForTurn(app, 1);
    EXPECT_FALSE(Shown(app, "profileHolderAnim1"));
    EXPECT_TRUE(Shown(app, "profileHolderAnim2"));

    // A turn lost to the timer passes the frame on as well.
    app.Ok("advance", {{"seconds", 16}});
    ASSERT_EQ(Players(app)["playerTurnCount"], 0);
    EXPECT_TRUE(Shown(app, "profileHolderAnim1"));
    EXPECT_FALSE(Shown(app, "profileHolderAnim2")) << "the player who ran out of time stays framed";
}
