#include <gtest/gtest.h>

#include <signal.h>

#include <string>

#include "tests/scenarios/snakes_ladder/SnakesLadderDriver.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestFiles.h"

using namespace snakes_ladder_testing;

namespace {
json Stats(AppHarness& app) { return app.Ok("state", {{"target", "StatisticsScreen"}})["state"]["statistics"]; }
json SnakesStats(AppHarness& app) { return Stats(app)["Snakes_Ladder"]; }

// A staked match against the computer at the first stake (100), won by the fastest way up.
void WinStakedMatch(AppHarness& app) {
    OpenModePanel(app, "Classic");
    StartComputerMatch(app);
    json level = Level(app);
    int mine = 0, theirs = 0;
    for (int roll : FastestRolls(level, 0)) {
        WaitForTurn(app, 0);
        int slow = SlowestRoll(level, theirs);
        app.Ok("random.queue", {{"ints", {roll, slow}}});
        app.Ok("tap", {{"target", "Dice.OnDiceClicked"}});
        mine = Landing(level, mine, roll);
        if (mine == 100) break;
        theirs = Landing(level, theirs, slow);
    }
    ASSERT_EQ(mine, 100);
    WaitForScreen(app, "WinScreen", 15);
}

}  // namespace

TEST(StatisticsFlow, TheMenuButtonShowsTheStoredNumbersAndResetAsksFirst) {
    AppHarness app;
    app.PastFirstStart();
    app.Ok("prefs.set", {{"key", "Statistics"},
                         {"type", "string"},
                         {"value", R"({"Sudoku":{"played":2,"won":1,"lost":1,"levels":{"Easy":{"played":1,"won":1,"timedWins":1,"totalSeconds":200,"bestSeconds":200}}}})"}});
    app.Ok("tap", {{"target", "BaseMenuController.OnStatisticsClick"}});
    app.Ok("wait", {{"for", {{"screen", "Base:StatisticsScreen"}}}, {"timeout", 3}});
    json state = app.Ok("state", {{"target", "StatisticsScreen"}})["state"];
    EXPECT_EQ(state["statistics"]["Sudoku"]["winRate"], 50);
    EXPECT_EQ(state["statistics"]["Sudoku"]["levels"]["Easy"]["averageSeconds"], 200);
    const std::string text = state["text"];
    EXPECT_NE(text.find("Played 2   Won 1   Lost 1"), std::string::npos) << text;
    EXPECT_NE(text.find("Easy: won 1, best 03:20, average 03:20"), std::string::npos) << text;
    EXPECT_NE(text.find("<b>Ludo</b>\nNot played yet"), std::string::npos) << text;

    app.Ok("tap", {{"target", "StatisticsScreen.OnResetClicked"}});
    json dialog = app.Ok("dialog");
    ASSERT_TRUE(dialog["shown"].get<bool>());
    EXPECT_EQ(dialog["title"], "Reset Statistics");
    app.Ok("tap", {{"target", "text:No"}});
    EXPECT_EQ(Stats(app)["Sudoku"]["played"], 2) << "No keeps everything";
    app.Ok("tap", {{"target", "StatisticsScreen.OnResetClicked"}});
    app.Ok("tap", {{"target", "text:Yes"}});
    EXPECT_TRUE(Stats(app).empty());
    EXPECT_TRUE(app.Ok("prefs.get", {{"key", "Statistics"}})["type"].is_null());
    EXPECT_NE(app.Ok("state", {{"target", "StatisticsScreen"}})["state"]["text"].get<std::string>().find("<b>Sudoku</b>\nNot played yet"),
              std::string::npos);

    app.Ok("back");
    app.Ok("wait", {{"for", {{"screen", "Base:BaseMenu"}}}, {"timeout", 3}});
}

TEST(StatisticsFlow, AWonStakedMatchCountsItsPrizeAndVideoAndSurvivesARelaunch) {
    AppHarness app;
    OpenGame(app);
    app.Ok("ads", {{"fill", true}, {"reward", true}, {"seconds", 2}});
    WinStakedMatch(app);
    json s = SnakesStats(app);
    EXPECT_EQ(s["played"], 1);
    EXPECT_EQ(s["won"], 1);
    EXPECT_EQ(s["streak"], 1);
    EXPECT_EQ(s["coinsWon"], 200);
    EXPECT_EQ(s["coinsLost"], 0);
    app.Ok("tap", {{"target", "WinScreen.DoubleReward"}});
    app.Ok("advance", {{"seconds", 4}});
    EXPECT_EQ(Coins(app), 2800);
    EXPECT_EQ(SnakesStats(app)["coinsWon"], 400) << "the video's coins count as won";
    EXPECT_EQ(SnakesStats(app)["played"], 1);

    json before = SnakesStats(app);
    app.Relaunch();
    EXPECT_EQ(SnakesStats(app), before) << "kept across launches";
    app.Ok("ads", {{"fill", false}});  // no interstitials over the menus from here on
    app.Ok("step", {{"frames", 2}});
    app.Ok("wait", {{"for", {{"screen", "Base:BaseMenu"}}}, {"timeout", 5}});

    // A staked match left from the pause panel is lost with its stake and ends the streak.
    app.Ok("tap", {{"target", "BaseMenuController.OnSnakeLadderClicked"}});
    WaitForScreen(app, "MainMenu", 10);
    OpenModePanel(app, "Classic");
    StartComputerMatch(app);
    app.Ok("back");
    app.Ok("tap", {{"target", "GamePlay.OnlinePauseExit"}});
    app.Ok("tap", {{"target", "Quit.OnBack"}});
    WaitForScreen(app, "MainMenu", 5);
    s = SnakesStats(app);
    EXPECT_EQ(s["played"], 2);
    EXPECT_EQ(s["lost"], 1);
    EXPECT_EQ(s["coinsLost"], 100);
    EXPECT_EQ(s["streak"], 0);
    EXPECT_EQ(s["bestStreak"], 1);
    EXPECT_EQ(s["winRate"], 50);

    // A local match left counts as played only.
    OpenModePanel(app, "Classic");
    app.Ok("tap", {{"target", "ModeSelScreen.OnNormalMode"}});
    WaitForScreen(app, "Selection", 2);
    app.Ok("tap", {{"target", "Selection.DefaultStart"}});
    WaitForScreen(app, "GamePlay", 2);
    app.Ok("back");
    app.Ok("tap", {{"target", "PauseScreen.OnBack"}});
    WaitForScreen(app, "MainMenu", 5);
    s = SnakesStats(app);
    EXPECT_EQ(s["played"], 3);
    EXPECT_EQ(s["lost"], 1);
    EXPECT_EQ(s["won"], 1);
}

namespace {
// `parlor --automation` as its own process, so it can be killed for real.
struct AppProcess {
    explicit AppProcess(const std::filesystem::path& dir)
        : proc({parlor::testing::BinPath("parlor"), "--automation", "--data-dir", dir.string(), "--seed", "7", "--clock",
                "2026-12-22T10:00:00", "--set", "quiet=true"}) {}
    json Ok(const std::string& cmd, json args = json::object()) {
        json out = proc.Do(cmd, args);
        EXPECT_TRUE(out.value("ok", false)) << cmd << " " << args.dump() << " -> " << out.dump();
        return out;
    }
    json State(const std::string& target) { return Ok("state", {{"target", target}})["state"]; }
    void WaitForMyTurn() {
        for (int i = 0; i < 1200; ++i) {
            json pm = State("PlayerManager");
            bool moving = false;
            for (auto& seat : pm["seats"]) moving |= seat["isMoveAllowed"].get<bool>();
            json die = State("Dice");
            if (!moving && pm["playerTurnCount"] == 0 && die["seat"] == 0 && die["isDiceTurn"].get<bool>()) return;
            Ok("step");
        }
        FAIL() << "the player's turn never came";
    }
    parlor::testing::ChildProcess proc;
};
}  // namespace

TEST(StatisticsFlow, AProcessKilledRightAfterThePayoutKeepsBothTheCoinsAndTheMatch) {
    parlor::testing::TempDir dir;
    {
        AppProcess app(dir.path());
        app.Ok("step", {{"frames", 2}});
        app.Ok("tap", {{"target", "BaseScreenManager.OnWelcomeOfferClose"}});
        app.Ok("wait", {{"for", {{"screen", "Base:DailyRewards"}}}, {"timeout", 3}});
        app.Ok("back");
        app.Ok("wait", {{"for", {{"screen", "Base:BaseMenu"}}}, {"timeout", 3}});
        app.Ok("tap", {{"target", "BaseMenuController.OnSnakeLadderClicked"}});
        app.Ok("wait", {{"for", {{"screen", "Snakes_Ladder:MainMenu"}}}, {"timeout", 10}});
        app.Ok("tap", {{"target", "MainMenu.ClassicModeClicked"}});
        app.Ok("tap", {{"target", "ModeSelScreen.OnAIMode"}});
        app.Ok("wait", {{"for", {{"screen", "Snakes_Ladder:GamePlay"}}}, {"timeout", 15}});
        json level = app.State("LevelManager");
        int mine = 0, theirs = 0;
        for (int roll : FastestRolls(level, 0)) {
            app.WaitForMyTurn();
            int slow = SlowestRoll(level, theirs);
            app.Ok("random.queue", {{"ints", {roll, slow}}});
            app.Ok("tap", {{"target", "Dice.OnDiceClicked"}});
            mine = Landing(level, mine, roll);
            if (mine == 100) break;
            theirs = Landing(level, theirs, slow);
        }
        ASSERT_EQ(mine, 100);
        app.Ok("wait", {{"for", {{"screen", "Snakes_Ladder:WinScreen"}}}, {"timeout", 15}});
        ASSERT_EQ(app.State("PlayerData")["Coins"], 2600);
        app.proc.Signal(SIGKILL);
        ASSERT_EQ(app.proc.Wait(5), 128 + SIGKILL);
    }
    AppProcess again(dir.path());
    again.Ok("step", {{"frames", 2}});
    EXPECT_EQ(again.State("PlayerData")["Coins"], 2600);
    json stats = again.State("StatisticsScreen")["statistics"]["Snakes_Ladder"];
    EXPECT_EQ(stats["won"], 1);
    EXPECT_EQ(stats["coinsWon"], 200);
}
