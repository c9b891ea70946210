/*
 * Plays pass-and-play matches on the 200 board and watches what happens between two turns: the
 * celebration at cell 100 and the scrolling to a higher band. The driver brings the match to the
 * roll of interest, then the tests step frame by frame, because these states have passed by the
 * time the next turn starts.
 */
#include <gtest/gtest.h>

#include "tests/scenarios/wickora/WickoraDriver.h"

using namespace wickora_testing;

namespace {
bool PauseIconShown(AppHarness& app) { return app.Ok("state", {{"target", "ScreenManager"}})["state"]["pauseIcon"].get<bool>(); }
}  // namespace

TEST(WickoraTallBoard, TheHundredCellCelebratesHoldsTheNextRollUntilItsTextEndsAndShowsThePauseButtonAgain) {
    AppHarness app;
    OpenGame(app);
    StartPassAndPlay(app, 200);
    const std::vector<int> to100 = SafeRolls(200, 0, 100);
    // SafeRolls gives an empty list when it finds no route, and end() - 1 below needs at least one
    // face.
    ASSERT_FALSE(to100.empty());
    // The last face is held back and rolled by hand below, since PlayRolls would wait for the roll
    // to settle and so run past the popup.
    PlayRolls(app, 0, std::vector<int>(to100.begin(), to100.end() - 1), 4);
    WaitForTurn(app, 1);
    Roll(app, 4);
    WaitForTurn(app, 0);
    Roll(app, to100.back());
    json lm;
    // The assignment inside the condition keeps the state that ended the loop, so the check below
    // sees the very frame in which the popup appeared.
    for (int i = 0; i < 600 && (lm = Level(app))["popup"].is_null(); ++i) app.Ok("step");
    EXPECT_EQ(lm["popup"], (json{{"index", 16}, {"state", "100"}}));
    EXPECT_EQ(Token(app, 0)["currentPlayerIndex"], 100);
    EXPECT_FALSE(PauseIconShown(app));
    EXPECT_FALSE(Token(app, 1)["isDiceTurn"].get<bool>()) << "the next roll waits for the celebration";
    for (int i = 0; i < 600 && (lm = Level(app))["text"].is_null(); ++i) app.Ok("step");
    EXPECT_EQ(lm["text"], (json{{"index", 16}, {"state", "100"}}));
    EXPECT_FALSE(Token(app, 1)["isDiceTurn"].get<bool>());
    WaitForTurn(app, 1);
    EXPECT_TRUE(Level(app)["text"].is_null());
    EXPECT_TRUE(PauseIconShown(app)) << "the pause button comes back with the end of the text";
    EXPECT_FALSE(Level(app)["reached200"].get<bool>()) << "the match goes on";
}

TEST(WickoraTallBoard, ATurnOnAHigherBandScrollsTheBoardWithTheTokensHidden) {
    AppHarness app;
    OpenGame(app);
    StartPassAndPlay(app, 200);
    const std::vector<int> to31 = SafeRolls(200, 0, 31);
    ASSERT_FALSE(to31.empty());
    PlayRolls(app, 0, to31, 4);
    // Player two's turn starts at the start: the first band is already shown.
    WaitForTurn(app, 1);
    EXPECT_EQ(Players(app)["gridContentY"], 0.0);
    Roll(app, 2);
    json pm;
    for (int i = 0; i < 600; ++i) {
        pm = Players(app);
        if (pm["scrolling"].get<bool>()) break;
        app.Ok("step");
    }
    ASSERT_TRUE(pm["scrolling"].get<bool>()) << "player one's turn on cell 31 scrolls to the second band";
    EXPECT_FALSE(app.Ok("find", {{"target", "Token1"}})["active"].get<bool>());
    EXPECT_FALSE(app.Ok("find", {{"target", "Token2"}})["active"].get<bool>());
    WaitForTurn(app, 0);
    pm = Players(app);
    EXPECT_EQ(pm["gridContentY"], -300.0);
    EXPECT_TRUE(app.Ok("find", {{"target", "Token1"}})["active"].get<bool>());
    // The token is put back on its cell, which moved with the board.
    const json cell = app.Ok("find", {{"target", "Grid_31"}})["position"];
    const json token = Token(app, 0)["position"];
    // Token positions are in units 100 times larger than cell positions, hence the factor. Only
    // the horizontal coordinate is compared, to within 1 cell unit.
    EXPECT_NEAR(token[0].get<float>() * 100, cell[0].get<float>(), 1) << cell.dump() << token.dump();
}
