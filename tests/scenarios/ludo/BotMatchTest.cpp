#include <gtest/gtest.h>

#include <algorithm>

#include "tests/scenarios/ludo/LudoMatchDriver.h"

using namespace ludo_match_testing;

// The local player races home with the faces it needs; the bot cannot catch up in that time.
TEST(LudoBotMatch, TwoPlayerClassicWonAgainstABotPaysTwiceTheStakeAndLeavesToTheMenu) {
    AppHarness app;
    app.Ok("prefs.set", {{"key", "PlayerID"}, {"type", "string"}, {"value", "Alice"}});
    OpenLudo(app);
    StartBotMatch(app, 0, 0, 0, 3);
    json m = Match(app);
    ASSERT_EQ(m["seats"].size(), 2u);
    EXPECT_EQ(m["seats"][1]["id"], "_BOT0");
    EXPECT_EQ(m["seats"][0]["visual"], 0);
    EXPECT_EQ(m["seats"][1]["visual"], 2) << "two players face each other across the board";
    EXPECT_EQ(m["firstPlacePrize"], 200);
    EXPECT_EQ(m["secondPlacePrize"], 0);
    EXPECT_EQ(Coins(app), 2400) << "the stake is taken when the match starts";
    EXPECT_FALSE(app.Ok("find", {{"target", "SecondPrizeObject"}})["active"].get<bool>());

    PlayToTheEnd(app, 40);
    app.Ok("advance", {{"seconds", 2}});
    m = Match(app);
    ASSERT_TRUE(m["FinishWindowActive"].get<bool>()) << m.dump();
    EXPECT_EQ(m["playersFinished"], json::array({"Alice", "_BOT0"}));
    EXPECT_EQ(Positions(m, 0), (std::vector<int>{56, 56, 56, 56}));
    EXPECT_EQ(m["seats"][0]["finishedPawns"], 4);
    EXPECT_EQ(Coins(app), 2600);
    json win = app.Ok("state", {{"target", "GameFinishWindowController"}})["state"];
    EXPECT_TRUE(win["shown"].get<bool>());
    ASSERT_EQ(win["rows"].size(), 2u);
    EXPECT_TRUE(win["rows"][0]["me"].get<bool>());
    EXPECT_EQ(win["rows"][0]["prize"], "200");

    app.Ok("tap", {{"target", "GameGUIController.LeaveGame:finish"}});
    app.Ok("wait", {{"for", {{"screen", "Ludo:MainMenu"}}}, {"timeout", 5}});
    EXPECT_EQ(app.Ok("prefs.get", {{"key", "GamesPlayed"}})["value"], 2);
    EXPECT_FALSE(app.Ok("state", {{"target", "OnlineRoomManager"}})["state"]["inRoom"].get<bool>());
    json stats = app.Ok("state", {{"target", "StatisticsScreen"}})["state"]["statistics"]["Ludo"];
    EXPECT_EQ(stats["played"], 1) << "counted once, at the finish, not again on leaving";
    EXPECT_EQ(stats["won"], 1);
    EXPECT_EQ(stats["coinsWon"], 200);
    EXPECT_EQ(stats["coinsLost"], 0);
}

TEST(LudoBotMatch, TheForcedSixComesOnTheFifthRollForTheHighestDraw) {
    AppHarness app;
    app.Ok("prefs.set", {{"key", "PlayerID"}, {"type", "string"}, {"value", "Alice"}});
    OpenLudo(app);
    StartBotMatch(app, 0, 0, 0, 7);
    std::vector<int> shown;
    for (int roll = 0; roll < 5; ++roll) {
        ASSERT_TRUE(WaitForMyRoll(app, 30));
        Roll(app, 1);
        app.Ok("advance", {{"seconds", 0.8}});
        shown.push_back(Match(app)["myDice"]["steps"].get<int>());
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 1, 1, 1, 6}));
    app.Ok("tap", {{"target", "myPawn2/LudoPawnController.MakeMove"}});
    app.Ok("advance", {{"seconds", 0.5}});
    EXPECT_EQ(Positions(Match(app), 0), (std::vector<int>{-1, -1, 0, -1}));
}

TEST(LudoBotMatch, ThreeSixesEndTheTurnWithoutAMoveAndTheRefereePlaysTheBot) {
    AppHarness app;
    app.Ok("prefs.set", {{"key", "PlayerID"}, {"type", "string"}, {"value", "Alice"}});
    OpenLudo(app);
    StartBotMatch(app, 0, 0, 1, 3);
    // The bot starts: the referee draws its faces, a six that brings its first pawn out, then a three.
    app.Ok("random.queue", {{"ints", {6, 3}}});
    json m;
    for (int i = 0; i < 100; ++i) {
        app.Ok("advance", {{"seconds", 0.1}});
        m = Match(app);
        if (Positions(m, 1)[0] == 3) break;
    }
    EXPECT_EQ(Positions(m, 1), (std::vector<int>{3, -1, -1, -1})) << "the bot's six brought its first pawn out, its three moved it on";
    EXPECT_EQ(m["botCounter"], 2) << "two bot rolls shown";
    ASSERT_TRUE(WaitForMyRoll(app, 20));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(WaitForMyRoll(app, 5)) << i;
        Roll(app, 6);
        app.Ok("advance", {{"seconds", 0.8}});
        if (i < 2) app.Do("tap", {{"target", "myPawn" + std::to_string(i) + "/LudoPawnController.MakeMove"}});
        app.Ok("advance", {{"seconds", 0.6}});
    }
    m = Match(app);
    EXPECT_EQ(Positions(m, 0), (std::vector<int>{0, 0, -1, -1})) << "the third six moved nothing";
    app.Ok("advance", {{"seconds", 1.2}});
    EXPECT_EQ(Match(app)["currentPlayerIndex"], 1) << Match(app).dump();
}

TEST(LudoBotMatch, SpaceRollsMyDiceOnlyWhenItIsMyRollAndLeavingCountsAsLost) {
    AppHarness app;
    app.Ok("prefs.set", {{"key", "PlayerID"}, {"type", "string"}, {"value", "Alice"}});
    OpenLudo(app);
    StartBotMatch(app, 0, 0, 0, 7);
    ASSERT_TRUE(WaitForMyRoll(app, 30));
    app.Ok("random.queue", {{"ints", {2}}});
    app.Ok("key", {{"key", "Space"}});
    app.Ok("advance", {{"seconds", 0.8}});
    json m = Match(app);
    EXPECT_EQ(m["myDice"]["steps"], 2);
    EXPECT_FALSE(m["myDice"]["interactable"].get<bool>());
    app.Ok("random.queue", {{"ints", {5}}});
    app.Ok("key", {{"key", "Enter"}});  // not my roll now
    app.Ok("advance", {{"seconds", 0.8}});
    EXPECT_EQ(Match(app)["myDice"]["steps"], 2);

    // Leaving from pause forfeits the stake: the match counts as lost.
    app.Ok("tap", {{"target", "GameGUIController.PauseGame"}});
    app.Ok("tap", {{"target", "GameGUIController.LeaveGame:pause"}});
    app.Ok("tap", {{"target", "DialogBox.ButtonClicked:2"}});
    app.Ok("wait", {{"for", {{"screen", "Ludo:MainMenu"}}}, {"timeout", 5}});
    json stats = app.Ok("state", {{"target", "StatisticsScreen"}})["state"]["statistics"]["Ludo"];
    EXPECT_EQ(stats["played"], 1);
    EXPECT_EQ(stats["lost"], 1);
    EXPECT_EQ(stats["coinsLost"], 100);
}

// Quick Ludo locks every home until its seat has captured: with every pawn of both seats waiting in
// front of its locked home, nobody can ever move and the match is drawn. The faces walk each
// pawn in fives (0, 5, ... 50), so no pawn ever lands on another.
TEST(LudoBotMatch, AQuickMatchThatNobodyCanFinishIsDrawnAndCountedAsADraw) {
    AppHarness app;
    app.Ok("prefs.set", {{"key", "PlayerID"}, {"type", "string"}, {"value", "Alice"}});
    OpenLudo(app);
    StartBotMatch(app, 0, 2, 0, 2);  // the forced six is the first roll
    auto next = [](const std::vector<int>& pawns, int& target) {
        target = -1;
        for (int i = 0; i < 4; ++i)
            if (pawns[static_cast<std::size_t>(i)] >= 0 && pawns[static_cast<std::size_t>(i)] < 50) target = i;
        if (target >= 0) return 5;
        for (int i = 3; i >= 0; --i)
            if (pawns[static_cast<std::size_t>(i)] < 0) target = i;
        return target >= 0 ? 6 : 1;
    };
    bool first = true;
    for (int turn = 0; turn < 300 && WaitForMyRoll(app, 30); ++turn) {
        json m = Match(app);
        std::vector<int> mine = Positions(m, 0), bot = Positions(m, 1);
        int target = -1;
        const int face = next(mine, target);
        if (first)
            app.Ok("tap", {{"target", "GameDiceController.RollDice"}});
        else
            Roll(app, face);
        first = false;
        app.Ok("advance", {{"seconds", 0.8}});
        if (target >= 0 && app.Ok("find", {{"target", "myPawn" + std::to_string(target) + "/highlight"}})["active"].get<bool>())
            app.Ok("tap", {{"target", "myPawn" + std::to_string(target) + "/LudoPawnController.MakeMove"}});
        if (face == 6) continue;  // a six rolls again
        if (target >= 0) mine[static_cast<std::size_t>(target)] += face;
        // The bot waits in its yard until every pawn of mine is in front of my home, then walks the same way.
        int botTarget = -1;
        const int botFace = std::all_of(mine.begin(), mine.end(), [](int p) { return p == 50; }) ? next(bot, botTarget) : 1;
        app.Ok("random.queue", {{"ints", botFace == 6 ? std::vector<int>{6, 5} : std::vector<int>{botFace}}});
        app.Ok("advance", {{"seconds", 0.2}});
    }
    json m = Match(app);
    ASSERT_TRUE(m["FinishWindowActive"].get<bool>()) << m.dump();
    EXPECT_TRUE(m["drawn"].get<bool>());
    EXPECT_EQ(Positions(m, 0), (std::vector<int>{50, 50, 50, 50}));
    EXPECT_EQ(Positions(m, 1), (std::vector<int>{50, 50, 50, 50}));
    EXPECT_EQ(app.Ok("state", {{"target", "GameFinishWindowController"}})["state"]["title"], "Draw");
    EXPECT_EQ(Coins(app), 2400) << "a draw pays nothing back";
    auto ludoStats = [&] { return app.Ok("state", {{"target", "StatisticsScreen"}})["state"]["statistics"]["Ludo"]; };
    json stats = ludoStats();
    EXPECT_EQ(stats["played"], 1);
    EXPECT_EQ(stats["drawn"], 1);
    EXPECT_EQ(stats["lost"], 0);
    EXPECT_EQ(stats["coinsLost"], 100);

    app.Ok("tap", {{"target", "GameGUIController.LeaveGame:finish"}});
    app.Ok("wait", {{"for", {{"screen", "Ludo:MainMenu"}}}, {"timeout", 5}});
    EXPECT_EQ(ludoStats(), stats) << "leaving the draw window counts nothing again";
}
