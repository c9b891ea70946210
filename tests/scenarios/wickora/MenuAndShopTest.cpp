/*
 * Checks the Wickora menu, the pause panel and the shop by tapping named targets and reading back
 * dialogs, labels, preferences and logged events. Events empties the log as it reads, so a test
 * calls it once just before an action to drop older entries and again afterwards to see what that
 * action logged. A purchase is followed from its dialog through balance, captions and saved choice
 * into the next match.
 */
#include <gtest/gtest.h>

#include "tests/scenarios/wickora/WickoraDriver.h"

using namespace wickora_testing;

namespace {
// Turns each event into a [name, params] pair, so whole lists can be compared in order. The reply
// is held in a variable because looping over a member of a temporary would leave the loop with a
// dangling reference.
std::vector<json> Events(AppHarness& app) {
    std::vector<json> out;
    const json taken = app.Ok("events.take");
    for (auto& e : taken["events"]) out.push_back({e["name"], e["params"]});
    return out;
}
// Waits until the dialog has gone, so the next tap starts without one in the way.
void Answer(AppHarness& app, const std::string& caption) {
    Tap(app, "dialogBox/text:" + caption);
    app.Ok("wait", {{"for", {{"dialog", false}}}, {"timeout", 1}});
}
// One label serves three purposes: it shows the price of a design not yet owned, "Equip" for an
// owned one and "Equipped" for the one in use.
std::string Caption(AppHarness& app, const std::string& design) { return TextOf(app, design + "/btnText"); }
}  // namespace

TEST(WickoraMenu, RulesDialogsAndTheWayBackToTheShell) {
    AppHarness app;
    OpenGame(app);
    EXPECT_EQ(TextOf(app, "MainMenu/coinsText"), "2500");
    struct Case {
        const char* button;
        const char* text;
    } cases[] = {{"MainMenu.OnCrick100Instruction", "Roll the dice and Score 100 runs"},
                 {"MainMenu.OnCrick200Instruction", "Roll the dice and Score 200 runs quickly"}};
    for (const Case& c : cases) {
        Tap(app, c.button);
        json d = app.Ok("dialog");
        EXPECT_EQ(d["title"], "Info");
        EXPECT_EQ(d["text"], c.text);
        Answer(app, "Okay");
    }
    Tap(app, "MainMenu.OnCrick200");
    EXPECT_EQ(Level(app)["gameType"], 1);
    Tap(app, "Selection.OnBack");
    WaitForScreen(app, "MainMenu", 2);
    // Drops the events logged so far, so the first one read after leaving has to be OnGameExit.
    Events(app);
    app.Ok("back");
    app.Ok("wait", {{"for", {{"scene", "Base"}}}, {"timeout", 10}});
    const auto events = Events(app);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front()[0], "OnGameExit");
    EXPECT_EQ(events.front()[1]["game"], "Wickora");
}

TEST(WickoraMenu, PausingAPassAndPlayMatchFreezesTheWalkAndTheTimerAndLeavingEndsIt) {
    AppHarness app;
    OpenGame(app);
    StartPassAndPlay(app, 100);
    WaitForTurn(app, 0);
    Roll(app, 6);
    app.Ok("advance", {{"seconds", 1}});
    // One second into a walk of six cells the token must still be moving, otherwise the freeze
    // below would prove nothing.
    ASSERT_TRUE(Token(app, 0)["isMoveAllowed"].get<bool>());
    app.Ok("back");
    // A step lets the back key take effect before the position is recorded.
    app.Ok("step");
    const json before = Token(app, 0);
    EXPECT_TRUE(app.Ok("state", {{"target", "ScreenManager"}})["state"]["pauseScreen"].get<bool>());
    // Twenty seconds is longer than a whole turn, so a timer still running behind the panel would
    // show up as a lost turn.
    app.Ok("advance", {{"seconds", 20}});
    EXPECT_EQ(Token(app, 0)["position"], before["position"]) << "game time stands still behind the pause panel";
    Tap(app, "Pause.OnContinue");
    WaitForTurn(app, 1);
    EXPECT_EQ(Token(app, 0)["currentPlayerIndex"], 6);
    // Left unplayed, the turn passes after about 15.4 seconds.
    app.Ok("advance", {{"seconds", 15}});
    EXPECT_EQ(Players(app)["playerTurnCount"], 1);
    // 15 + 0.6 = 15.6 seconds crosses the limit that 15 alone did not reach.
    app.Ok("advance", {{"seconds", 0.6}});
    EXPECT_EQ(Players(app)["playerTurnCount"], 0);
    app.Ok("back");
    Tap(app, "Pause.OnBack");
    WaitForScreen(app, "MainMenu", 2);
    json pm = Players(app);
    EXPECT_FALSE(pm["running"].get<bool>());
    EXPECT_FALSE(app.Ok("find", {{"target", "Token1"}})["found"].get<bool>());
}

TEST(WickoraShop, EquipsTheFreeDesignsBuysWithCoinsAndRefusesAShortBalance) {
    AppHarness app;
    OpenGame(app);
    // 600 lies between the two prices tried below: too little for the green dice at 700, enough
    // for the red at 500.
    app.Ok("prefs.set", {{"key", "Coins"}, {"type", "int"}, {"value", 600}});
    Events(app);
    Tap(app, "MainMenu.OnShopClicked");
    WaitForScreen(app, "Shop", 2);
    EXPECT_EQ(Events(app), (std::vector<json>{{"ScreenView", {{"game", "Wickora"}, {"screen", "Shop"}}},
                                              {"ShopView", {{"game", "Wickora"}, {"ShopSection", "DiceSection"}}}}));
    EXPECT_EQ(TextOf(app, "Shop/coinsText"), "600");
    EXPECT_EQ(Caption(app, "Crick_Dice_Default"), "Equipped");
    EXPECT_FALSE(app.Ok("find", {{"target", "Crick_Dice_Default/coinImage"}})["active"].get<bool>());
    EXPECT_EQ(Caption(app, "Crick_Dice_Green"), "700");

    Tap(app, "Crick_Dice_Green/DicePanel.Buy");
    EXPECT_EQ(app.Ok("dialog")["title"], "Not Enough Coins");
    Answer(app, "Okay");

    Tap(app, "Crick_Dice_Red/DicePanel.Buy");
    json d = app.Ok("dialog");
    EXPECT_EQ(d["title"], "Purchase");
    EXPECT_EQ(d["text"], "Do you want to buy this dice for 500 coins?");
    // Drops earlier events so that the purchase pair checked below can come only from the answer
    // "Yes".
    Events(app);
    Answer(app, "Yes");
    EXPECT_EQ(Coins(app), 100);
    EXPECT_EQ(TextOf(app, "Shop/coinsText"), "100");
    EXPECT_EQ(Caption(app, "Crick_Dice_Red"), "Equipped");
    // Buying also equips, and the design used before falls back to owned.
    EXPECT_EQ(Caption(app, "Crick_Dice_Default"), "Equip");
    EXPECT_EQ(app.Ok("prefs.get", {{"key", "CurrentCrickDice"}})["value"], "Crick_Dice_Red");
    EXPECT_EQ(Events(app), (std::vector<json>{{"PurchaseStarted", {{"game", "Wickora"}, {"product", "Crick_Dice_Red"}}},
                                              {"PurchaseFinished", {{"game", "Wickora"}, {"product", "Crick_Dice_Red"}}}}));

    Tap(app, "Shop.OnSelectedPuck");
    EXPECT_EQ(app.Ok("state", {{"target", "Shop"}})["state"]["tab"], "puck");
    Tap(app, "C_Crown_Puck/PiecePanel.Buy");
    EXPECT_EQ(app.Ok("dialog")["title"], "Not Enough Coins");
    Answer(app, "Okay");
    // Exactly the price of the next puck: a balance equal to the price is enough and leaves 0.
    app.Ok("prefs.set", {{"key", "Coins"}, {"type", "int"}, {"value", 1000}});
    Tap(app, "C_Egg_Puck/PiecePanel.Buy");
    EXPECT_EQ(app.Ok("dialog")["text"], "Do you want to buy this puck for 1000 coins?");
    Answer(app, "Yes");
    EXPECT_EQ(Caption(app, "C_Egg_Puck"), "Equipped");
    EXPECT_EQ(Coins(app), 0);

    // The designs bought are the first player's in the next match.
    Tap(app, "Shop.OnBack");
    WaitForScreen(app, "MainMenu", 2);
    StartPassAndPlay(app, 100);
    json gp = app.Ok("state", {{"target", "GamePlay"}})["state"];
    EXPECT_EQ(gp["profileSprite"], "C_Egg_Puck");
    EXPECT_FLOAT_EQ(gp["profileScale"].get<float>(), 1.8f);
    // The puck has to appear on the token on the board as well as in the player's profile.
    EXPECT_EQ(app.Ok("find", {{"target", "Token1/Player"}})["sprite"], "C_Egg_Puck");
    EXPECT_EQ(app.Ok("state", {{"target", "Dice"}})["state"]["design"], "Crick_Dice_Red");
}
