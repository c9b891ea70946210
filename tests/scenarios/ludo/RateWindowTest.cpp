/*
 * Plays the Ludo menu's rating window through the automation commands and reads its effects back
 * from the menu state, the stored prefs and the opened store page. ReenterWith is the motor of
 * both tests: the window is decided on entry to the menu, so a count is stored between leaving
 * Ludo and coming back. Counts of 8, 16 and 24 probe the eighth-game rule and 9 the game after it,
 * while GameRated tells whether asking has ended.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "tests/scenarios/ludo/LudoDriver.h"

using namespace ludo_testing;

namespace {
bool RateShown(AppHarness& app) { return app.Ok("state", {{"target", "InitMenuScript"}})["state"]["rateWindow"].get<bool>(); }
int Stored(AppHarness& app, const std::string& key) {
    json v = app.Ok("prefs.get", {{"key", key}})["value"];
    // -1 stands for a key with no stored value, which keeps "not written yet" apart from a stored
    // 0.
    return v.is_null() ? -1 : v.get<int>();
}
// Out of the Ludo menu to the app's menu and in again, with "GamesPlayed" set on the way.
void ReenterWith(AppHarness& app, int gamesPlayed) {
    app.Ok("tap", {{"target", "InitMenuScript.OnBack"}});
    app.Ok("wait", {{"for", {{"screen", "Base:BaseMenu"}}}, {"timeout", 10}});
    app.Ok("advance", {{"seconds", 2}});  // the loading screen goes
    // Stored before the tap below, so the count is in place when the Ludo menu is entered again.
    app.Ok("prefs.set", {{"key", "GamesPlayed"}, {"type", "int"}, {"value", gamesPlayed}});
    app.Ok("tap", {{"target", "BaseMenuController.OnLudoClicked"}});
    app.Ok("wait", {{"for", {{"screen", "Ludo:MainMenu"}}}, {"timeout", 10}});
    app.Ok("step", {{"frames", 2}});
}
}  // namespace

TEST(LudoRateWindow, OpensEveryEighthGameUntilThePlayerRates) {
    AppHarness app(Embedded());
    OpenLudo(app);
    EXPECT_FALSE(RateShown(app)) << "the first game is number 1";

    ReenterWith(app, 8);
    ASSERT_TRUE(RateShown(app));
    EXPECT_EQ(app.Ok("find", {{"target", "rateTitle"}})["text"], "Enjoying Ludo?");
    EXPECT_EQ(Stored(app, "GamesPlayed"), 9) << "counted on, so the next return does not ask again";
    // The window is over the menu: its buttons are out of reach until it closes.
    EXPECT_FALSE(app.Do("tap", {{"target", "InitMenuScript.ShowGameConfiguration:0"}})["ok"].get<bool>());
    app.Ok("back");
    EXPECT_FALSE(RateShown(app)) << "the back key closes the window first";
    EXPECT_EQ(LudoScreen(app), "MainMenu");

    ReenterWith(app, 9);
    EXPECT_FALSE(RateShown(app));

    // 16 is the next multiple of eight. Closing the window with the back key was no rating, so it
    // asks again.
    ReenterWith(app, 16);
    ASSERT_TRUE(RateShown(app));
    // The list is static and outlives a single harness, so it is emptied to count this tap alone.
    engine::Application::openedUrls.clear();
    app.Ok("tap", {{"target", "InitMenuScript.RateGame"}});
    EXPECT_FALSE(RateShown(app));
    EXPECT_EQ(Stored(app, "GameRated"), 1);
    ASSERT_EQ(engine::Application::openedUrls.size(), 1u) << "the store page opens";

    // 24 is a multiple of eight too, so the stored rating is what keeps the window shut. The count
    // also stays at 24, where the shown window had moved 8 on to 9.
    ReenterWith(app, 24);
    EXPECT_FALSE(RateShown(app)) << "never again once rated";
    EXPECT_EQ(Stored(app, "GamesPlayed"), 24);
}

TEST(LudoRateWindow, LaterOnlyClosesIt) {
    AppHarness app(Embedded());
    OpenLudo(app);
    ReenterWith(app, 8);
    ASSERT_TRUE(RateShown(app));
    app.Ok("tap", {{"target", "InitMenuScript.CloseRateWindow"}});
    EXPECT_FALSE(RateShown(app));
    EXPECT_EQ(Stored(app, "GameRated"), -1);
    // The same tap is refused while the window is open, so this shows that closing it frees the
    // menu's buttons.
    app.Ok("tap", {{"target", "InitMenuScript.ShowGameConfiguration:0"}});
}
