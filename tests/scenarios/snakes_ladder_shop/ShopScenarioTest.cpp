/*
 * Buys and equips dice and pieces in the game's shop and checks each result in four places: the
 * panel's caption and size, the coin balance, the stored preferences and the analytics events. A
 * design's button shows its price until it is bought, then "Equip", or "Equipped" for the one in
 * use. Tapping it leads to a refusal, a question or an immediate change, depending on balance and
 * ownership. Events are taken out of the log when read, so each test empties it before the step it
 * wants to check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scenarios/snakes_ladder/SnakesLadderDriver.h"

using namespace snakes_ladder_testing;

namespace {

void OpenShop(AppHarness& app) {
    app.Ok("tap", {{"target", "MainMenu.OnShopClicked"}});
    WaitForScreen(app, "Shop", 3);
}

std::string Caption(AppHarness& app, const std::string& design) {
    // Parts of a panel are addressed through the design's name, so the same helpers serve dice and
    // pieces.
    return app.Ok("find", {{"target", design + "/btnText"}})["text"].get<std::string>();
}
float Scale(AppHarness& app, const std::string& design) { return app.Ok("find", {{"target", design}})["scale"][0].get<float>(); }
bool CoinShown(AppHarness& app, const std::string& design) { return app.Ok("find", {{"target", design + "/coinImage"}})["active"].get<bool>(); }
json Pref(AppHarness& app, const std::string& key) { return app.Ok("prefs.get", {{"key", key}})["value"]; }

// Names and parameters of the analytics events since the last call.
std::vector<json> Events(AppHarness& app) {
    std::vector<json> out;
    const json taken = app.Ok("events.take");
    // Each entry becomes an array of name and parameters, the same shape as the expected lists in
    // the tests, so order, names and parameters are compared in one go.
    for (auto& e : taken["events"]) out.push_back({e["name"], e["params"]});
    return out;
}

void Tap(AppHarness& app, const std::string& target) { app.Ok("tap", {{"target", target}}); }

void Answer(AppHarness& app, const std::string& caption) {
    Tap(app, "dialogBox/text:" + caption);
    // Waits until the dialog has closed, so the next tap or check meets the shop and not the box
    // over it.
    app.Ok("wait", {{"for", {{"dialog", false}}}, {"timeout", 1}});
}

}  // namespace

TEST(SnakesLadderShop, BuysADiceWithTheWholeBalanceRefusesAShortOneAndEquipsOwnedDesigns) {
    AppHarness app;
    OpenGame(app);
    // 500 coins serve both cases: 100 too few for the yellow dice at 600, and exactly the price of
    // the red one.
    app.Ok("prefs.set", {{"key", "Coins"}, {"type", "int"}, {"value", 500}});
    app.Ok("events.take");
    OpenShop(app);
    EXPECT_EQ(app.Ok("state", {{"target", "Shop"}})["state"]["tab"], "dice") << "the shop opens on its dice tab";
    EXPECT_EQ(Events(app), (std::vector<json>{{"ScreenView", {{"game", "Snake&Ladder"}, {"screen", "Shop"}}},
                                              {"ShopView", {{"game", "Snake&Ladder"}, {"ShopSection", "DiceSection"}}}}));
    EXPECT_EQ(app.Ok("find", {{"target", "Shop/coinsText"}})["text"], "500");
    EXPECT_EQ(Caption(app, "Dice Default"), "Equipped");
    EXPECT_FLOAT_EQ(Scale(app, "Dice Default"), 1.2f);
    EXPECT_EQ(Caption(app, "Dice Yellow"), "600");
    EXPECT_TRUE(CoinShown(app, "Dice Yellow"));

    // Short by 100: the notice, and nothing charged.
    Tap(app, "Dice Yellow/DicePanel.Buy");
    EXPECT_EQ(app.Ok("dialog")["title"], "Not Enough Coins");
    Answer(app, "Okay");
    EXPECT_EQ(Coins(app), 500);
    EXPECT_EQ(Caption(app, "Dice Yellow"), "600");

    // Exactly enough: asked first; "No" leaves everything as it was.
    Tap(app, "Dice Red/DicePanel.Buy");
    json dialog = app.Ok("dialog");
    EXPECT_EQ(dialog["title"], "Purchase");
    EXPECT_EQ(dialog["text"], "Do you want to buy this dice for 500 coins?");
    EXPECT_EQ(dialog["buttons"], (json{"Yes", "No"}));
    Answer(app, "No");
    EXPECT_EQ(Coins(app), 500);
    EXPECT_EQ(Caption(app, "Dice Red"), "500");

    // Discards what the refused and the declined attempts may have logged, so the list below holds
    // this purchase alone.
    app.Ok("events.take");
    Tap(app, "Dice Red/DicePanel.Buy");
    Answer(app, "Yes");
    EXPECT_EQ(Coins(app), 0);
    EXPECT_EQ(app.Ok("find", {{"target", "Shop/coinsText"}})["text"], "0");
    EXPECT_EQ(Caption(app, "Dice Red"), "Equipped");
    EXPECT_FALSE(CoinShown(app, "Dice Red"));
    EXPECT_FLOAT_EQ(Scale(app, "Dice Red"), 1.2f);
    EXPECT_EQ(Caption(app, "Dice Default"), "Equip") << "the previous choice is owned, no longer equipped";
    EXPECT_FLOAT_EQ(Scale(app, "Dice Default"), 1.0f);
    // Two entries record a purchase: CurrentDice names the design in use, and an entry under the
    // design's own name is set to 1 once it is owned. Equipping another design later changes only
    // the first of them.
    EXPECT_EQ(Pref(app, "CurrentDice"), "Dice Red");
    EXPECT_EQ(Pref(app, "Dice Red"), 1);
    EXPECT_EQ(Events(app), (std::vector<json>{{"PurchaseStarted", {{"game", "Snake&Ladder"}, {"product", "Dice Red"}}},
                                              {"PurchaseFinished", {{"game", "Snake&Ladder"}, {"product", "Dice Red"}}}}));

    // An owned design is equipped by one tap, with no question.
    Tap(app, "Dice Default/DicePanel.Buy");
    EXPECT_FALSE(app.Ok("dialog")["shown"].get<bool>());
    EXPECT_EQ(Caption(app, "Dice Default"), "Equipped");
    EXPECT_EQ(Caption(app, "Dice Red"), "Equip");
    EXPECT_FLOAT_EQ(Scale(app, "Dice Red"), 1.0f);
    EXPECT_EQ(Pref(app, "CurrentDice"), "Dice Default");
    // The balance was already 0, so switching between owned designs must cost nothing.
    EXPECT_EQ(Coins(app), 0);
}

TEST(SnakesLadderShop, BuysAPieceOnItsTabAndKeepsItAcrossARelaunch) {
    AppHarness app;
    OpenGame(app);
    OpenShop(app);
    // Drops the events from opening the shop, which include a view of the dice section, so only
    // the change of tab is compared.
    app.Ok("events.take");
    Tap(app, "Shop.OnSelectedPuck");
    EXPECT_EQ(app.Ok("state", {{"target", "Shop"}})["state"]["tab"], "puck");
    EXPECT_EQ(Events(app), (std::vector<json>{{"ShopView", {{"game", "Snake&Ladder"}, {"ShopSection", "PuckSection"}}}}));
    EXPECT_FALSE(app.Ok("find", {{"target", "diceContent"}})["active"].get<bool>());
    EXPECT_EQ(Caption(app, "S_Default_Puck"), "Equipped");
    EXPECT_FLOAT_EQ(Scale(app, "S_Default_Puck"), 1.0f) << "piece panels are not enlarged";

    Tap(app, "S_Ship_Puck/PiecePanel.Buy");
    EXPECT_EQ(app.Ok("dialog")["text"], "Do you want to buy this puck for 2000 coins?");
    Answer(app, "Yes");
    // The new player's 2500 coins less the price of 2000.
    EXPECT_EQ(Coins(app), 500);
    EXPECT_EQ(Caption(app, "S_Ship_Puck"), "Equipped");
    EXPECT_EQ(Caption(app, "S_Default_Puck"), "Equip");
    EXPECT_EQ(Pref(app, "CurrentPuck"), "S_Ship_Puck");

    // Leaving and coming back opens the dice tab again.
    Tap(app, "Shop.OnBack");
    WaitForScreen(app, "MainMenu", 3);
    OpenShop(app);
    EXPECT_EQ(app.Ok("state", {{"target", "Shop"}})["state"]["tab"], "dice");

    // After the relaunch the preferences are read directly, without opening the game, so the
    // values must come from what was stored: the piece owned, the piece in use and the reduced
    // balance.
    app.Relaunch();
    EXPECT_EQ(Pref(app, "S_Ship_Puck"), 1);
    EXPECT_EQ(Pref(app, "CurrentPuck"), "S_Ship_Puck");
    EXPECT_EQ(Pref(app, "Coins"), 500);
}
