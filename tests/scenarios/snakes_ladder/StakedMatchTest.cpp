#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "tests/scenarios/snakes_ladder/SnakesLadderDriver.h"
#include "tests/support/TestHttpServer.h"

using namespace snakes_ladder_testing;

namespace {
json Mode(AppHarness& app) { return app.Ok("state", {{"target", "ModeSelScreen"}})["state"]; }
std::string FindText(AppHarness& app, const std::string& target) { return app.Ok("find", {{"target", target}})["text"].get<std::string>(); }
}  // namespace

TEST(SnakesLadderStakes, ModePanelStepsThroughTheStakesWithTheRewardBesideThem) {
    AppHarness app;
    OpenGame(app);
    OpenModePanel(app, "Classic");
    EXPECT_EQ(FindText(app, "entryFeeTxt"), "100");
    EXPECT_EQ(FindText(app, "rewardTxt"), "Reward : 200");
    EXPECT_FALSE(Mode(app)["decreaseEnabled"].get<bool>());
    const int stakes[] = {200, 300, 400, 500, 1000, 2000, 5000, 10000};
    for (int stake : stakes) {
        app.Ok("tap", {{"target", "ModeSelScreen.IncrementEntryFee"}});
        EXPECT_EQ(FindText(app, "entryFeeTxt"), std::to_string(stake));
        EXPECT_EQ(FindText(app, "rewardTxt"), "Reward : " + std::to_string(2 * stake));
        EXPECT_TRUE(Mode(app)["decreaseEnabled"].get<bool>()) << stake;
    }
    EXPECT_FALSE(Mode(app)["increaseEnabled"].get<bool>()) << "eight steps reach 10000, the last stake";
    // Seven steps down from 10000 pass 5000, 2000, 1000, 500, 400 and 300 and stop at 200, one
    // above the lowest stake, so the button must still be enabled there.
    for (int i = 0; i < 7; ++i) app.Ok("tap", {{"target", "ModeSelScreen.DecrementEntryFee"}});
    EXPECT_EQ(FindText(app, "entryFeeTxt"), "200");
    EXPECT_TRUE(Mode(app)["decreaseEnabled"].get<bool>()) << "still above the first stake";
    app.Ok("tap", {{"target", "ModeSelScreen.DecrementEntryFee"}});
    EXPECT_FALSE(Mode(app)["decreaseEnabled"].get<bool>());
    EXPECT_TRUE(Mode(app)["increaseEnabled"].get<bool>());

    // Closing and reopening starts again from the first stake.
    app.Ok("tap", {{"target", "ModeSelScreen.IncrementEntryFee"}});
    app.Ok("tap", {{"target", "ModeSelScreen.OnBack"}});
    OpenModePanel(app, "Adder");
    EXPECT_EQ(FindText(app, "entryFeeTxt"), "100");
    // Opening the panel through Adder also sets the game type, reported as 1.
    EXPECT_EQ(Level(app)["gameType"], 1);
}

TEST(SnakesLadderStakes, LowBalanceOrNoConnectionChargesNothing) {
    AppHarness app;
    OpenGame(app);
    // 150 coins cover the first stake of 100 but not the second of 200, so a single step up is
    // enough to bring on the refusal.
    app.Ok("prefs.set", {{"key", "Coins"}, {"type", "int"}, {"value", 150}});
    OpenModePanel(app, "Classic");
    app.Ok("tap", {{"target", "ModeSelScreen.IncrementEntryFee"}});
    app.Ok("tap", {{"target", "ModeSelScreen.OnAIMode"}});
    app.Ok("wait", {{"for", {{"dialog", true}}}, {"timeout", 1}});
    EXPECT_EQ(app.Ok("dialog")["title"], "Not Enough Coins");
    app.Ok("tap", {{"target", "dialogBox/text:Okay"}});
    EXPECT_EQ(Coins(app), 150);
    EXPECT_EQ(GameScreen(app), "MainMenu");

    // Offline: the notice shows for a moment and the match is not started.
    app.Ok("tap", {{"target", "ModeSelScreen.DecrementEntryFee"}});
    // The stake is back at 100, which 150 coins can pay, so the missing connection is the only
    // thing left to stop the match.
    app.Ok("net", {{"reachable", false}});
    app.Ok("log.take");
    app.Ok("tap", {{"target", "ModeSelScreen.OnAIMode"}});
    app.Ok("wait", {{"for", {{"log", "Internet Not Available"}}}, {"timeout", 1}});
    EXPECT_TRUE(Mode(app)["internetTextShown"].get<bool>());
    app.Ok("advance", {{"seconds", 1.3}});
    EXPECT_FALSE(Mode(app)["internetTextShown"].get<bool>());
    EXPECT_EQ(Coins(app), 150);
    EXPECT_EQ(GameScreen(app), "MainMenu");
}

TEST(SnakesLadderStakes, TheConnectionCheckAsksTheConfiguredAddress) {
    // Operator settings outlive a launch in this process; the address must not reach later tests.
    struct ForgetAddress {
        // A destructor does this, so it also runs when a failed assertion leaves the test early.
        // Declared first, the object is destroyed last, after the server.
        ~ForgetAddress() { engine::Settings::Set("connectivity_check_url", ""); }
    } forget;
    TestHttpServer server;
    // Only /up gets a route. /missing has none, and the second case expects the app to treat that
    // answer as no connection.
    server.Route("GET", "/up", [](const TestHttpRequest&) {
        TestHttpResponse r;
        r.body = "ok";
        return r;
    });
    struct Case {
        const char* path;
        bool online;
    } cases[] = {{"/up", true}, {"/missing", false}};
    for (auto& c : cases) {
        AppHarness::Options o;
        o.settings.push_back("connectivity_check_url=\"" + server.Url(c.path) + "\"");
        AppHarness app(o);
        OpenGame(app);
        OpenModePanel(app, "Classic");
        app.Ok("log.take");
        app.Ok("tap", {{"target", "ModeSelScreen.OnAIMode"}});
        app.Ok("wait", {{"for", {{"log", c.online ? "Success" : "Error"}}}, {"timeout", 5}});
        app.Ok("step", {{"frames", 2}});
        EXPECT_EQ(GameScreen(app), c.online ? "MultiplayerScreen" : "MainMenu") << c.path;
        // The charge depends on the check: 100 is taken from 2500 only when the address answered
        // well.
        EXPECT_EQ(Coins(app), c.online ? 2400 : 2500) << c.path;
    }
    // Shows that the configured server was really asked, at least twice over the two launches.
    EXPECT_GE(server.Requests().size(), 2u);
}

TEST(SnakesLadderStakes, WinningAStakedMatchPaysTwiceTheStakeAndTheVideoDoublesIt) {
    AppHarness app;
    OpenGame(app);
    // Ads are set up before the match, so that a video can be ready by the time the win screen
    // offers it.
    app.Ok("ads", {{"fill", true}, {"reward", true}, {"seconds", 2}});
    OpenModePanel(app, "Classic");
    // Four steps lead from 100 over 200, 300 and 400 to 500.
    for (int i = 0; i < 4; ++i) app.Ok("tap", {{"target", "ModeSelScreen.IncrementEntryFee"}});
    ASSERT_EQ(FindText(app, "entryFeeTxt"), "500");
    app.Ok("tap", {{"target", "ModeSelScreen.OnAIMode"}});
    WaitForScreen(app, "MultiplayerScreen", 2);
    EXPECT_EQ(Coins(app), 2000) << "the stake is taken when the match is chosen";
    EXPECT_EQ(app.Ok("state", {{"target", "MultiplayerScreen"}})["state"]["opponentText"], "???");
    app.Ok("advance", {{"seconds", 5}});
    EXPECT_EQ(GameScreen(app), "MultiplayerScreen") << "the search lasts about nine seconds";
    WaitForScreen(app, "GamePlay", 8);
    std::string opponent = app.Ok("state", {{"target", "MultiplayerScreen"}})["state"]["opponentText"];
    EXPECT_NE(opponent, "???");

    json pm = Seats(app);
    ASSERT_EQ(pm["totalPlayers"], 2);
    EXPECT_EQ(pm["seats"][1]["name"], opponent);
    // Read after the search has ended and play has begun, since this is the board the whole route
    // is planned on.
    json level = Level(app);
    EXPECT_EQ(level["gameMode"], 1);
    EXPECT_GE(level["boardIndex"].get<int>(), 0);
    EXPECT_FALSE(level["ladders"].empty());
    EXPECT_EQ(app.Ok("state", {{"target", "GamePlay"}})["state"]["rulesCard"], 0);

    // The player takes the fastest way up; the computer is held back.
    int mine = 0, theirs = 0;
    for (int roll : FastestRolls(level, 0)) {
        WaitForTurn(app, 0);
        int slow = SlowestRoll(level, theirs);
        // The computer rolls without a tap, so its number has to wait in the queue behind the
        // player's. On the winning roll it is left unused.
        app.Ok("random.queue", {{"ints", {roll, slow}}});
        app.Ok("tap", {{"target", "Dice.OnDiceClicked"}});
        mine = Landing(level, mine, roll);
        if (mine == 100) break;
        theirs = Landing(level, theirs, slow);
        // When the player's turn comes round again the computer has rolled and both tokens are at
        // rest, so both squares can be compared with the prediction.
        WaitForTurn(app, 0);
        EXPECT_EQ(Seats(app)["seats"][0]["progressWayCount"], mine);
        EXPECT_EQ(Seats(app)["seats"][1]["progressWayCount"], theirs);
    }
    ASSERT_EQ(mine, 100);
    WaitForScreen(app, "WinScreen", 15);
    json win = app.Ok("state", {{"target", "WinScreen"}})["state"];
    EXPECT_TRUE(win["congratulations"].get<bool>());
    EXPECT_FALSE(win["youLost"].get<bool>());
    EXPECT_EQ(win["rewardText"], "+1000");
    EXPECT_EQ(win["rows"], json::array({app.Ok("state", {{"target", "PlayerData"}})["state"]["PlayerName"], opponent}));
    EXPECT_EQ(Coins(app), 3000) << "500 lower before the match, 1000 higher after it";
    EXPECT_EQ(Seats(app)["seats"][0]["winPosition"], 1);

    app.Ok("tap", {{"target", "WinScreen.DoubleReward"}});
    app.Ok("advance", {{"seconds", 4}});
    EXPECT_EQ(Coins(app), 4000) << "the video adds twice the stake once more";
    EXPECT_FALSE(app.Ok("state", {{"target", "WinScreen"}})["state"]["doubleReward"].get<bool>());

    app.Ok("tap", {{"target", "WinScreen.PlayAgain"}});
    WaitForScreen(app, "MainMenu", 5);
    EXPECT_TRUE(app.Ok("state", {{"target", "MainMenu"}})["state"]["modePanelShown"].get<bool>()) << "play again reopens the mode panel";
}

TEST(SnakesLadderStakes, FourMissedTurnsForfeitTheMatchAndTheForfeiterRanksLast) {
    for (const char* type : {"Classic", "Adder"}) {
        AppHarness app;
        OpenGame(app);
        OpenModePanel(app, type);
        StartComputerMatch(app);
        EXPECT_EQ(Coins(app), 2400);
        json level = Level(app);
        int theirs = 0;
        for (int missed = 1; missed <= 4; ++missed) {
            WaitForTurn(app, 0);
            // Keep the computer from finishing while the player lets the clock run out.
            int slow = SlowestRoll(level, theirs);
            theirs = Landing(level, theirs, slow);
            app.Ok("random.queue", {{"ints", {slow}}});
            app.Ok("advance", {{"seconds", missed == 1 ? 5 + 15.2 : 15.2}});
            EXPECT_EQ(Seats(app)["seats"][0]["exhaustCount"], missed - 1) << type << " the turn is not over yet";
            app.Ok("advance", {{"seconds", 0.5}});
            json rows = app.Ok("state", {{"target", "GamePlay"}})["state"]["missedTurns"][0];
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(rows[static_cast<size_t>(i)], i < missed ? "red" : "green") << type << " after " << missed;
            }
            if (missed < 4) {
                EXPECT_EQ(GameScreen(app), "GamePlay");
            }
        }
        WaitForScreen(app, "WinScreen", 3);
        json win = app.Ok("state", {{"target", "WinScreen"}})["state"];
        EXPECT_TRUE(win["youLost"].get<bool>()) << type;
        EXPECT_FALSE(win["doubleReward"].get<bool>()) << type;
        EXPECT_EQ(win["rewardText"], "+200") << type << ": the prize is shown";
        EXPECT_EQ(win["rows"][0], Seats(app)["seats"][1]["name"]) << type << ": the computer ranks first";
        EXPECT_EQ(Coins(app), 2400) << type << ": nothing is credited";
        EXPECT_EQ(Seats(app)["playerLeaderboard"], json::array({1, 0})) << type;
        json stats = app.Ok("state", {{"target", "StatisticsScreen"}})["state"]["statistics"]["Snakes_Ladder"];
        EXPECT_EQ(stats["lost"], 1) << type << ": a forfeit counts as lost";
        EXPECT_EQ(stats["coinsLost"], 100) << type;
    }
}
