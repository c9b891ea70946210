#include <gtest/gtest.h>

#include <algorithm>

#include "tests/scenarios/wickora/WickoraDriver.h"

using namespace wickora_testing;

namespace {
// Names must match in full: "Cheer" does not count "Cheer_2", which is why the tests pass each
// variant to AnyOf.
int Count(const std::vector<std::string>& sounds, const std::string& name) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
}
bool AnyOf(const std::vector<std::string>& sounds, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (Count(sounds, n) > 0) return true;
    return false;
}
bool PauseIconShown(AppHarness& app) { return app.Ok("state", {{"target", "ScreenManager"}})["state"]["pauseIcon"].get<bool>(); }
// Steps until the level manager shows no event popup and the given one is shown, or the reverse.
json WaitForPopup(AppHarness& app, bool shown, double timeout = 5) {
    // The timeout becomes a number of polls at 60 per second, so 5 allows 300, with a single step
    // after each so that a short-lived popup is not jumped over.
    for (int i = 0; i < static_cast<int>(timeout * 60); ++i) {
        json lm = Level(app);
        // For shown = true a popup that is present gives false != true and ends the wait; for
        // shown = false a null popup gives true != false.
        if (lm["popup"].is_null() != shown) return lm;
        app.Ok("step");
    }
    // ADD_FAILURE marks the test as failed but lets it run on, and unlike ASSERT it can be used in
    // a function that returns a value.
    ADD_FAILURE() << "popup never " << (shown ? "shown" : "hidden");
    return Level(app);
}
// Polls the text field in the same way as WaitForPopup, kept apart because the popup has already
// gone when the text appears.
json WaitForText(AppHarness& app, bool shown, double timeout = 5) {
    for (int i = 0; i < static_cast<int>(timeout * 60); ++i) {
        json lm = Level(app);
        if (lm["text"].is_null() != shown) return lm;
        app.Ok("step");
    }
    ADD_FAILURE() << "text never " << (shown ? "shown" : "hidden");
    return Level(app);
}
}  // namespace

TEST(WickoraLocalMatch, ARollWalksCellByCellAndThePlainCellPassesTheTurn) {
    AppHarness app;
    OpenGame(app);
    StartPassAndPlay(app, 100);
    EXPECT_EQ(Token(app, 0)["name"], "Player - 1");
    EXPECT_EQ(Token(app, 1)["name"], "Player - 2");
    WaitForTurn(app, 0);
    // Throws away the sounds of the opening and the match start, so the counts below belong to
    // this one roll.
    Sounds(app);
    Roll(app, 3);
    WaitForTurn(app, 1);
    EXPECT_EQ(Token(app, 0)["currentPlayerIndex"], 3);
    const auto sounds = Sounds(app);
    EXPECT_EQ(Count(sounds, "DiceRoll"), 1);
    EXPECT_EQ(Count(sounds, "PuckMove"), 2) << "a footstep on cells 1 and 2, none on the cell it stops on";
    EXPECT_EQ(Count(sounds, "ToggleTurn"), 1);
    EXPECT_TRUE(Level(app)["popup"].is_null());
}

TEST(WickoraLocalMatch, ADismissalPlaysPopupThenCheerAndCommentaryThenTextAndOnlyThenWalksHome) {
    AppHarness app;
    OpenGame(app);
    StartPassAndPlay(app, 100);
    WaitForTurn(app, 0);
    Sounds(app);
    Roll(app, 4);
    json lm = WaitForPopup(app, true);
    EXPECT_EQ(lm["popup"], (json{{"index", 0}, {"state", "4"}}));
    EXPECT_TRUE(lm["patchImage"].get<bool>());
    EXPECT_FALSE(PauseIconShown(app)) << "the popup hides the pause button";
    // This read also empties the list, so the cheer found below must have started after the popup
    // came up.
    EXPECT_FALSE(AnyOf(Sounds(app), {"Cheer", "Cheer_2", "Cheer_3"})) << "the crowd waits for the popup's end";

    lm = WaitForText(app, true);
    EXPECT_TRUE(lm["popup"].is_null());
    EXPECT_EQ(lm["text"], (json{{"index", 0}, {"state", "4"}}));
    const auto cheer = Sounds(app);
    EXPECT_TRUE(AnyOf(cheer, {"Cheer", "Cheer_2", "Cheer_3"}));
    EXPECT_TRUE(AnyOf(cheer, {"1.1", "1.2", "1.3", "1.4", "1.5"})) << "a stumped commentary";
    json t = Token(app, 0);
    EXPECT_EQ(t["currentPlayerIndex"], 4);
    EXPECT_FALSE(t["isMoveAllowed"].get<bool>()) << "the token waits on the cell until the text has ended";

    WaitForText(app, false);
    // The token does not start back in the very step that clears the text, so two frames pass
    // before isOut is read.
    app.Ok("step", {{"frames", 2}});
    EXPECT_TRUE(Token(app, 0)["isOut"].get<bool>()) << "the walk back starts once the text has ended";
    EXPECT_TRUE(PauseIconShown(app));
    WaitForTurn(app, 1);
    t = Token(app, 0);
    EXPECT_EQ(t["currentPlayerIndex"], 0);
    EXPECT_FALSE(t["isOut"].get<bool>());
    EXPECT_FALSE(Level(app)["patchImage"].get<bool>());
}

TEST(WickoraLocalMatch, ByesCarryTheTokenOnCellByCellAndPlayTextStateEight) {
    AppHarness app;
    OpenGame(app);
    StartPassAndPlay(app, 100);
    WaitForTurn(app, 0);
    // Player one goes 6 + 1 = 7 in two turns, with player two's roll of 1 in between to hand the
    // turn back.
    Roll(app, 6);
    WaitForRest(app);
    WaitForTurn(app, 1);
    Roll(app, 1);
    WaitForTurn(app, 0);
    Sounds(app);
    Roll(app, 1);
    json lm = WaitForPopup(app, true);
    EXPECT_EQ(lm["popup"], (json{{"index", 1}, {"state", "7"}}));
    lm = WaitForText(app, true);
    EXPECT_EQ(lm["text"], (json{{"index", 1}, {"state", "8"}}));
    // Taking the sounds here leaves just the steps made after the text appeared for the PuckMove
    // count below.
    EXPECT_EQ(Count(Sounds(app), "10.1"), 1) << "the byes commentary";
    WaitForTurn(app, 1);
    EXPECT_EQ(Token(app, 0)["currentPlayerIndex"], 9) << "byes on 7 carry the token to 9";
    EXPECT_EQ(Count(Sounds(app), "PuckMove"), 2) << "footsteps on 7 and 8 on the way on";
}

TEST(WickoraLocalMatch, TokensSharingACellAreRaisedAndCounted) {
    AppHarness app;
    OpenGame(app);
    StartPassAndPlay(app, 100);
    WaitForTurn(app, 0);
    Roll(app, 3);
    WaitForTurn(app, 1);
    // The height is read while the first token stands alone on cell 3, as the base for measuring
    // the second token's raise.
    const float firstY = Token(app, 0)["position"][1].get<float>();
    Roll(app, 3);
    WaitForTurn(app, 0);
    json gm = app.Ok("state", {{"target", "GridManager"}})["state"];
    json cell3;
    // cell3 stays null if cell 3 is not listed, and the assertion then prints the whole grid
    // state.
    for (auto& c : gm["eventCells"])
        if (c["index"] == 3) cell3 = c;
    ASSERT_FALSE(cell3.is_null()) << gm.dump();
    // Two tokens on the cell give a count of 1, so the first one there is not counted.
    EXPECT_EQ(cell3["playerCount"], 1);
    EXPECT_NEAR(Token(app, 1)["position"][1].get<float>() - firstY, 0.2, 1e-3) << "the arriving token is raised by 0.2 world units";
    // Player one moves on to 3 + 2 = 5, leaving a single token on cell 3, which then drops out of
    // eventCells.
    Roll(app, 2);
    WaitForTurn(app, 1);
    gm = app.Ok("state", {{"target", "GridManager"}})["state"];
    for (auto& c : gm["eventCells"]) EXPECT_NE(c["index"], 3) << "the count is back to 0 once a token left";
}

TEST(WickoraLocalMatch, AnOvershootIsLostAndTheExactRollFinishesWithItsPopupThenTheWinScreen) {
    AppHarness app;
    OpenGame(app);
    StartPassAndPlay(app, 100);
    const std::vector<int> to96 = SafeRolls(100, 0, 96);
    ASSERT_FALSE(to96.empty());
    PlayRolls(app, 0, to96, 4);  // player two is stumped on 4 every time
    WaitForTurn(app, 1);
    Roll(app, 4);
    WaitForTurn(app, 0);
    ASSERT_EQ(Token(app, 0)["currentPlayerIndex"], 96);
    Roll(app, 5);
    WaitForTurn(app, 1);
    EXPECT_EQ(Token(app, 0)["currentPlayerIndex"], 96) << "101 is past the last cell: the roll is lost";
    Roll(app, 4);
    WaitForTurn(app, 0);
    Sounds(app);
    Roll(app, 4);
    json lm = WaitForPopup(app, true, 8);
    EXPECT_EQ(lm["popup"], (json{{"index", 16}, {"state", "100"}})) << "the finish popup of the 100-run board";
    EXPECT_TRUE(lm["reached100"].get<bool>());
    EXPECT_TRUE(lm["text"].is_null()) << "the hundred of the short board has no event text";
    EXPECT_TRUE(AnyOf(Sounds(app), {"12.1", "12.2", "12.3"}));
    json pm = Players(app);
    EXPECT_EQ(pm["activePlayers"], json::array({1}));
    EXPECT_EQ(pm["playerLeaderboard"], json::array({0}));
    for (auto& t : pm["tokens"]) EXPECT_FALSE(t["isDiceTurn"].get<bool>()) << "the match is decided: nobody rolls during the finish popup";
    WaitForScreen(app, "WinScreen", 5);
    json win = app.Ok("state", {{"target", "WinScreen"}})["state"];
    EXPECT_TRUE(win["won"].get<bool>());
    EXPECT_EQ(win["title"], "Congratulations!");
    EXPECT_EQ(win["playerWinText"], json::array({"Player - 1", "Player - 2"}));
    EXPECT_EQ(win["crowns"], json::array({true, false}));
    EXPECT_EQ(win["rewardText"], json::array({"", ""})) << "pass-and-play pays nothing";
    EXPECT_FALSE(win["doubleReward"].get<bool>());
    EXPECT_EQ(Players(app)["playerLeaderboard"], json::array({0, 1}));
    EXPECT_EQ(Coins(app), 2500);
    json stats = Statistics(app);
    EXPECT_EQ(stats["played"], 1);
    EXPECT_EQ(stats["won"], 0) << "pass-and-play counts as played only";
    EXPECT_EQ(stats["lost"], 0);
    Tap(app, "WinScreen.PlayAgain");
    WaitForScreen(app, "Selection", 2);
    EXPECT_FALSE(Level(app)["reached100"].get<bool>());
}

TEST(WickoraLocalMatch, TheHitWicketRaisesTheTokensPictureUntilItsWalkEnds) {
    AppHarness app;
    OpenGame(app);
    StartPassAndPlay(app, 100);
    const std::vector<int> to86 = SafeRolls(100, 0, 86);
    ASSERT_FALSE(to86.empty());
    PlayRolls(app, 0, to86, 4);
    WaitForTurn(app, 1);
    Roll(app, 4);
    WaitForTurn(app, 0);
    // 86 + 4 = 90, the cell whose popup raises the picture.
    Roll(app, 4);
    json lm = WaitForPopup(app, true, 8);
    EXPECT_EQ(lm["popup"], (json{{"index", 13}, {"state", "90"}}));
    // The offset is read while the popup is still up, before the walk home resets it to 0.
    EXPECT_FLOAT_EQ(Token(app, 0)["imageOffset"].get<float>(), 5) << "raised by 5 units as it lands";
    WaitForTurn(app, 1);
    json t = Token(app, 0);
    EXPECT_EQ(t["currentPlayerIndex"], 0);
    EXPECT_FLOAT_EQ(t["imageOffset"].get<float>(), 0) << "switching the walk off puts the picture back";
}
