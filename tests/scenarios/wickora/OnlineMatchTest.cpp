#include <gtest/gtest.h>

#include "tests/scenarios/wickora/WickoraDriver.h"

using namespace wickora_testing;

namespace {
json Sel(AppHarness& app) { return app.Ok("state", {{"target", "Selection"}})["state"]; }
json Dialog(AppHarness& app) { return app.Ok("dialog"); }
void Answer(AppHarness& app, const std::string& caption) {
    Tap(app, "dialogBox/text:" + caption);
    app.Ok("wait", {{"for", {{"dialog", false}}}, {"timeout", 1}});
}
void OpenSelection(AppHarness& app) {
    Tap(app, "MainMenu.OnCrick100");
    WaitForScreen(app, "Selection", 2);
}
}  // namespace

TEST(WickoraSelection, OpensOnlineAtTheFirstStakeAndStepsThroughTheStakes) {
    AppHarness app;
    OpenGame(app);
    OpenSelection(app);
    json s = Sel(app);
    EXPECT_EQ(s["gameMode"], 1);
    EXPECT_TRUE(s["entryFeePanel"].get<bool>());
    EXPECT_FALSE(s["entryPanel2"].get<bool>());
    EXPECT_FALSE(s["onlineEnabled"].get<bool>()) << "the chosen mode's button is not pressable";
    EXPECT_FALSE(s["lowerEnabled"].get<bool>());
    EXPECT_EQ(TextOf(app, "entryFeeTxt"), "100");
    EXPECT_EQ(TextOf(app, "Selection/rewardText"), "Reward : 200");
    EXPECT_EQ(TextOf(app, "playerNameBase"), app.Ok("state", {{"target", "PlayerData"}})["state"]["PlayerName"].get<std::string>());
    // Eight raises walk from the first stake to the last: four take 100 to 500, four more take 500
    // to 10000, after which raiseEnabled is false. The reward text follows at twice the stake, so
    // 500 shows 1000.
    for (int i = 0; i < 4; ++i) Tap(app, "Selection.IncrementEntryFee");
    EXPECT_EQ(TextOf(app, "entryFeeTxt"), "500");
    EXPECT_EQ(TextOf(app, "Selection/rewardText"), "Reward : 1000");
    for (int i = 0; i < 4; ++i) Tap(app, "Selection.IncrementEntryFee");
    EXPECT_EQ(TextOf(app, "entryFeeTxt"), "10000");
    s = Sel(app);
    EXPECT_FALSE(s["raiseEnabled"].get<bool>());
    EXPECT_TRUE(s["lowerEnabled"].get<bool>());
    EXPECT_FALSE(app.Ok("find", {{"target", "incrementButton"}})["interactable"].get<bool>());

    // Pass-and-play and back: the stake starts again from the first.
    Tap(app, "Selection.OnPassNPlay");
    s = Sel(app);
    EXPECT_EQ(s["gameMode"], 0);
    EXPECT_FALSE(s["entryFeePanel"].get<bool>());
    EXPECT_TRUE(s["entryPanel2"].get<bool>());
    EXPECT_TRUE(app.Ok("find", {{"target", "playerNameInputField"}})["active"].get<bool>());
    EXPECT_EQ(TextOf(app, "playerNameInputField"), "Player - 1");
    Tap(app, "Selection.OnOnline");
    EXPECT_EQ(TextOf(app, "entryFeeTxt"), "100");
    Tap(app, "Selection.IncrementEntryFee");
    EXPECT_EQ(TextOf(app, "entryFeeTxt"), "200");
}

TEST(WickoraSelection, NamesLoseSpacesStopAtTenAndTeamsSetTheFlags) {
    AppHarness app;
    OpenGame(app);
    OpenSelection(app);
    Tap(app, "Selection.OnPassNPlay");
    EXPECT_EQ(TextOf(app, "inputField2"), "Player - 2");
    // "Player - 2" is ten characters long, so ten backspaces empty the field before the new name
    // is typed. "Ra vi Shankar" without its spaces has eleven letters, and the final r is cut.
    app.Ok("type", {{"target", "inputField2"}, {"text", std::string(10, '\b') + "Ra vi Shankar"}});
    EXPECT_EQ(TextOf(app, "inputField2"), "RaviShanka") << "spaces go as they are typed; ten characters at most";

    // Player two's team is chosen before player one's, since the reset of flag2 from 4 to 0 can be
    // seen only in this order.
    app.Ok("select", {{"target", "dropDownHandler2"}, {"option", "England"}});
    json gp = app.Ok("state", {{"target", "GamePlay"}})["state"];
    EXPECT_EQ(gp["flag2"], 4);
    app.Ok("select", {{"target", "dropDownHandler1"}, {"option", "Ireland"}});
    gp = app.Ok("state", {{"target", "GamePlay"}})["state"];
    EXPECT_EQ(gp["flag1"], 8);
    EXPECT_EQ(gp["flag2"], 0) << "choosing player one's team resets player two's flag";
    Tap(app, "Selection.OnStart");
    WaitForScreen(app, "GamePlay", 2);
    EXPECT_EQ(Token(app, 1)["name"], "RaviShanka");
    EXPECT_EQ(app.Ok("state", {{"target", "GamePlay"}})["state"]["playerUIText"], json::array({"Player - 1", "RaviShanka"}));
}

TEST(WickoraOnline, ShortOfCoinsOrOfflineChargesNothing) {
    AppHarness app;
    OpenGame(app);
    // 99 is one coin short of the first stake of 100. The later 500 covers the stake, which leaves
    // the missing network as the reason for the second refusal.
    app.Ok("prefs.set", {{"key", "Coins"}, {"type", "int"}, {"value", 99}});
    OpenSelection(app);
    Tap(app, "Selection.OnStart");
    EXPECT_EQ(Dialog(app)["title"], "Not Enough Coins");
    Answer(app, "Okay");
    EXPECT_EQ(Coins(app), 99);
    app.Ok("prefs.set", {{"key", "Coins"}, {"type", "int"}, {"value", 500}});
    app.Ok("net", {{"reachable", false}});
    Tap(app, "Selection.OnStart");
    json d = Dialog(app);
    EXPECT_EQ(d["title"], "Internet");
    EXPECT_EQ(d["text"], "Please check your internet connection");
    Answer(app, "Okay");
    EXPECT_EQ(Coins(app), 500);
    EXPECT_EQ(GameScreen(app), "Selection");
}

TEST(WickoraOnline, TheSearchTakesNinePlusOneSecondsAndNoPlayersFoundReturnsTheStake) {
    // Both passes run the same search and part just before its end. The harness is built inside
    // the loop, so the second pass starts again from 2500 coins.
    for (bool online : {true, false}) {
        AppHarness app;
        OpenGame(app);
        OpenSelection(app);
        Tap(app, "Selection.OnStart");
        WaitForScreen(app, "MultiplayerScreen", 2);
        EXPECT_EQ(Coins(app), 2400);
        app.Ok("back");
        // Thirty pictures of 0.3 s make 9 s. 8.8 s stops just short of that and the next 0.4 s
        // goes past it; another 0.5 s gives 9.7 s, still inside the extra second that ends at 10
        // s.
        app.Ok("advance", {{"seconds", 8.8}});
        EXPECT_EQ(GameScreen(app), "MultiplayerScreen") << "the back key is ignored; 30 pictures of 0.3 s";
        EXPECT_EQ(TextOf(app, "opponentText"), "???");
        if (!online) {
            // The network goes away after the stake was taken, so the refund has to come from the
            // end of the search.
            app.Ok("net", {{"reachable", false}});
            app.Ok("advance", {{"seconds", 0.4}});
            EXPECT_EQ(Dialog(app)["title"], "No Players Found");
            WaitForScreen(app, "MainMenu", 1);
            EXPECT_EQ(Coins(app), 2500) << "no match was played, so the stake comes back";
            continue;
        }
        app.Ok("advance", {{"seconds", 0.4}});
        const std::string name = TextOf(app, "opponentText");
        EXPECT_NE(name, "???");
        EXPECT_FALSE(app.Ok("find", {{"target", "searchingOpponent"}})["active"].get<bool>());
        app.Ok("advance", {{"seconds", 0.5}});
        EXPECT_EQ(GameScreen(app), "MultiplayerScreen") << "one more second before the match";
        WaitForScreen(app, "GamePlay", 0.7);
        EXPECT_EQ(Token(app, 1)["name"], name);
        json gp = app.Ok("state", {{"target", "GamePlay"}})["state"];
        EXPECT_EQ(gp["playerUIText"][1], name);
        EXPECT_NE(gp["flag2"], gp["flag1"]) << "the opponent never plays under player one's flag";
    }
}

TEST(WickoraOnline, TheComputerRollsAfterItsDelayAndIgnoresTaps) {
    AppHarness app;
    OpenGame(app);
    StartOnline(app, 100);
    WaitForTurn(app, 0);
    Roll(app, 2);
    WaitForTurn(app, 1);
    // The queued 3 is meant for the computer's own roll. Index 0 after 0.6 s shows that the tap
    // did not use it, and index 3 at the end shows that the delayed roll did.
    app.Ok("random.queue", {{"ints", {3}}});
    Tap(app, "Dice.OnDiceClicked");
    app.Ok("advance", {{"seconds", 0.6}});
    EXPECT_EQ(Token(app, 1)["currentPlayerIndex"], 0) << "a tap on the computer's dice does nothing, and it waits at least 0.7 s";
    WaitForTurn(app, 0, 10);
    EXPECT_EQ(Token(app, 1)["currentPlayerIndex"], 3);
}

TEST(WickoraOnline, AWinPaysTwiceTheStakeAndTheVideoDoublesIt) {
    AppHarness app;
    OpenGame(app);
    app.Ok("ads", {{"fill", true}, {"reward", true}, {"seconds", 1}});
    OpenSelection(app);
    for (int i = 0; i < 4; ++i) Tap(app, "Selection.IncrementEntryFee");
    Tap(app, "Selection.OnStart");
    WaitForScreen(app, "GamePlay", 15);
    EXPECT_EQ(Coins(app), 2000);
    PlayRolls(app, 0, SafeRolls(100, 0, 100), 4);
    WaitForScreen(app, "WinScreen", 5);
    json win = app.Ok("state", {{"target", "WinScreen"}})["state"];
    EXPECT_TRUE(win["won"].get<bool>());
    EXPECT_EQ(win["rewardText"], json::array({"+1000", ""}));
    EXPECT_TRUE(win["doubleReward"].get<bool>());
    EXPECT_EQ(Coins(app), 3000);
    EXPECT_EQ(TextOf(app, "WinScreen/coinsText"), "3000");
    Tap(app, "WinScreen.DoubleReward");
    app.Ok("advance", {{"seconds", 4}});
    EXPECT_EQ(Coins(app), 4000) << "the video adds twice the stake once more";
    EXPECT_FALSE(app.Ok("state", {{"target", "WinScreen"}})["state"]["doubleReward"].get<bool>());
    json stats = Statistics(app);
    EXPECT_EQ(stats["won"], 1);
    EXPECT_EQ(stats["coinsWon"], 2000) << "the prize and the video's coins";
    EXPECT_EQ(stats["coinsLost"], 0);
}

TEST(WickoraOnline, ALossPaysNothingAndOffersNoVideo) {
    AppHarness app;
    OpenGame(app);
    StartOnline(app, 100);
    EXPECT_EQ(Coins(app), 2400);
    // The user is stumped on 4 every turn while the computer plays its way to 100.
    const std::vector<int> path = SafeRolls(100, 0, 100);
    for (int face : path) {
        WaitForTurn(app, 0);
        Roll(app, 4);
        WaitForTurn(app, 1);
        app.Ok("random.queue", {{"ints", {face}}});
        WaitForRest(app);
        for (int i = 0; i < 600 && Players(app)["running"].get<bool>(); ++i) {
            json t = Token(app, 0);
            if (t["isDiceTurn"].get<bool>()) break;
            app.Ok("step");
        }
    }
    WaitForScreen(app, "WinScreen", 5);
    json win = app.Ok("state", {{"target", "WinScreen"}})["state"];
    EXPECT_FALSE(win["won"].get<bool>());
    EXPECT_EQ(win["title"], "You Lose");
    EXPECT_EQ(win["crowns"], json::array({false, true}));
    EXPECT_EQ(win["rewardText"], json::array({"", "+200"}));
    EXPECT_FALSE(win["doubleReward"].get<bool>());
    EXPECT_EQ(Coins(app), 2400);
    json stats = Statistics(app);
    EXPECT_EQ(stats["lost"], 1);
    EXPECT_EQ(stats["coinsLost"], 100);
    EXPECT_EQ(stats["streak"], 0);
}

TEST(WickoraOnline, QuittingForfeitsTheStakeAndTheTimerRunsOnBehindThePanel) {
    AppHarness app;
    OpenGame(app);
    StartOnline(app, 100);
    WaitForTurn(app, 0);
    app.Ok("back");
    EXPECT_TRUE(app.Ok("state", {{"target", "GamePlay"}})["state"]["onlinePause"].get<bool>());
    app.Ok("advance", {{"seconds", 16}});
    EXPECT_EQ(Players(app)["playerTurnCount"], 1) << "online the turn timer keeps running behind the quit panel";
    Tap(app, "GamePlay.OnOnlineExit");
    json d = Dialog(app);
    EXPECT_EQ(d["title"], "Quit");
    EXPECT_EQ(d["text"], "Are you sure you want to quit?");
    Answer(app, "yes");
    WaitForScreen(app, "MainMenu", 2);
    EXPECT_EQ(Coins(app), 2400) << "the stake is lost";
    EXPECT_TRUE(Level(app)["popup"].is_null());
    json stats = Statistics(app);
    EXPECT_EQ(stats["played"], 1);
    EXPECT_EQ(stats["lost"], 1) << "a match left counts as lost";
    EXPECT_EQ(stats["coinsLost"], 100);
}
