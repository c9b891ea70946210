#include <set>
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/scenarios/snakes_ladder/SnakesLadderDriver.h"

using namespace snakes_ladder_testing;

namespace {
json Play(AppHarness& app) { return app.Ok("state", {{"target", "GamePlay"}})["state"]; }
// Reading takes the events out of the log, so the count covers only what happened since the last
// take, and a second call for another name would not see the same events again.
int Events(AppHarness& app, const std::string& name) {
    int n = 0;
    json events = app.Ok("events.take")["events"];
    for (auto& e : events) n += e["name"] == name;
    return n;
}
}  // namespace

TEST(SnakesLadderLocal, ThreeSeatMatchWithTimerPauseAndLeave) {
    AppHarness app;
    OpenGame(app);
    OpenModePanel(app, "Classic");
    app.Ok("tap", {{"target", "ModeSelScreen.OnNormalMode"}});
    WaitForScreen(app, "Selection", 2);
    EXPECT_FALSE(app.Ok("find", {{"target", "nameField3"}})["active"].get<bool>()) << "two seats to begin with";
    app.Ok("tap", {{"target", "Selection.On3PClicked"}});
    EXPECT_TRUE(app.Ok("find", {{"target", "nameField3"}})["active"].get<bool>());
    EXPECT_FALSE(app.Ok("find", {{"target", "nameField4"}})["active"].get<bool>());
    // The backspaces clear the field first, so the expected text holds nothing but what is typed
    // next. "Big Tom Jones" loses its two spaces to become the eleven letters "BigTomJones", and
    // the limit of ten cuts the last one.
    app.Ok("type", {{"target", "nameField1"}, {"text", "\b\b\b\b\b\b\b\b"}});
    EXPECT_EQ(app.Ok("type", {{"target", "nameField1"}, {"text", "Big Tom Jones"}})["text"], "BigTomJone") << "no spaces, ten characters";
    // Empties the log so that the LevelStart count below belongs to this start alone.
    app.Ok("events.take");
    app.Ok("tap", {{"target", "Selection.DefaultStart"}});
    WaitForScreen(app, "GamePlay", 2);
    EXPECT_EQ(Events(app, "LevelStart"), 1);
    EXPECT_EQ(Play(app)["rulesCard"], 0);

    json pm = Seats(app);
    ASSERT_EQ(pm["totalPlayers"], 3);
    EXPECT_EQ(pm["activePlayers"], json::array({0, 1, 2}));
    EXPECT_EQ(pm["seats"][0]["name"], "BigTomJone");
    EXPECT_EQ(pm["seats"][2]["name"], "Player - 3");
    EXPECT_EQ(app.Ok("find", {{"target", "playerName0"}})["text"], "BigTomJone");
    EXPECT_FALSE(app.Ok("find", {{"target", "seat3"}})["active"].get<bool>());

    // A turn with no roll passes after about 15.4 s of play once the rules card is gone; nothing is counted against it.
    app.Ok("advance", {{"seconds", 5 + 15}});
    // At 20 s the turn still has about 0.4 s left: 5 s went by under the rules card and 15 s in
    // play. The next 0.6 s brings the total to 20.6 s, past the limit near 20.4 s.
    EXPECT_EQ(Seats(app)["playerTurnCount"], 0);
    app.Ok("advance", {{"seconds", 0.6}});
    EXPECT_EQ(Seats(app)["playerTurnCount"], 1);
    EXPECT_EQ(Seats(app)["seats"][0]["exhaustCount"], 0);
    EXPECT_EQ(Play(app)["rulesCard"], -1);

    // Seat 1 rolls a 4 and walks there square by square.
    WaitForTurn(app, 1);
    // Drops earlier sounds, so the footsteps counted below come from this one walk.
    app.Ok("sounds.take");
    Roll(app, 4);
    EXPECT_EQ(Level(app)["RolledDiceNumber"], 4);
    WaitForTurn(app, 2);
    json level = Level(app);
    // The expected square goes through Landing and is not a plain 4, since the square reached may
    // start a ladder or a snake on whichever board was drawn.
    EXPECT_EQ(Seats(app)["seats"][1]["progressWayCount"], Landing(level, 0, 4));
    int steps = 0;
    json sounds = app.Ok("sounds.take")["sounds"];
    for (auto& s : sounds) steps += s == "PuckWalk";
    EXPECT_GE(steps, 3) << "a footstep on each square passed";

    // The pause panel stops time in a local match: the turn does not run out under it.
    app.Ok("back");
    EXPECT_TRUE(Play(app)["pausePanel"].get<bool>());
    EXPECT_FALSE(Level(app)["IsGameRunning"].get<bool>());
    app.Ok("advance", {{"seconds", 30}});
    // Thirty seconds is nearly twice a turn's limit, so a clock still running would have moved the
    // turn on from index 2.
    EXPECT_EQ(Seats(app)["playerTurnCount"], 2);
    EXPECT_FALSE(app.Ok("find", {{"target", "Token0"}})["active"].get<bool>()) << "tokens are hidden while paused";
    app.Ok("tap", {{"target", "PauseScreen.OnContinue"}});
    EXPECT_TRUE(Level(app)["IsGameRunning"].get<bool>());
    EXPECT_TRUE(app.Ok("find", {{"target", "Token0"}})["active"].get<bool>());

    // The full pause screen; continuing runs the play screen's entry again with its rules card.
    app.Ok("tap", {{"target", "GamePlay.OnPauseClicked"}});
    WaitForScreen(app, "Pause", 1);
    app.Ok("advance", {{"seconds", 20}});
    EXPECT_EQ(Seats(app)["playerTurnCount"], 2);
    // Empties the log again, so the single LevelStart counted after continuing is the one logged
    // by entering the play screen anew.
    app.Ok("events.take");
    app.Ok("tap", {{"target", "Pause.OnContinue"}});
    WaitForScreen(app, "GamePlay", 1);
    EXPECT_EQ(Events(app, "LevelStart"), 1);
    EXPECT_EQ(Play(app)["rulesCard"], 0);
    EXPECT_TRUE(app.Ok("find", {{"target", "Token2"}})["active"].get<bool>());

    // Leaving destroys the tokens and the board and goes back to the menu.
    app.Ok("back");
    app.Ok("tap", {{"target", "PauseScreen.OnBack"}});
    WaitForScreen(app, "MainMenu", 7);
    // Lets two frames pass before checking that the board, the seats and the tokens are gone.
    app.Ok("step", {{"frames", 2}});
    EXPECT_EQ(Level(app)["boardIndex"], -1);
    EXPECT_TRUE(Seats(app)["activePlayers"].empty());
    EXPECT_FALSE(app.Ok("find", {{"target", "Token0"}})["found"].get<bool>());
    EXPECT_FALSE(app.Ok("state", {{"target", "MainMenu"}})["state"]["modePanelShown"].get<bool>());
}

// Runs the same race in both game types: seat 0 reaches square 100 first by the shortest route
// while seat 1 is kept low. Classic lists the finisher on top and Adder lists them at the bottom,
// yet winPosition is 1 for seat 0 in both, so only the order of the rows depends on the type.
TEST(SnakesLadderLocal, TwoSeatRaceRanksTheFinisherFirstInClassicAndLastInAdder) {
    struct Case {
        const char* type;
        json ranking;
    } cases[] = {{"Classic", {"Player - 1", "Player - 2"}}, {"Adder", {"Player - 2", "Player - 1"}}};
    for (auto& c : cases) {
        AppHarness app;
        OpenGame(app);
        OpenModePanel(app, c.type);
        app.Ok("tap", {{"target", "ModeSelScreen.OnNormalMode"}});
        WaitForScreen(app, "Selection", 2);
        // The designs chosen in the shop dress seat 0 only.
        app.Ok("prefs.set", {{"key", "CurrentPuck"}, {"type", "string"}, {"value", "S_Rocket_Puck"}});
        app.Ok("prefs.set", {{"key", "CurrentDice"}, {"type", "string"}, {"value", "Dice Red"}});
        app.Ok("tap", {{"target", "Selection.DefaultStart"}});
        WaitForScreen(app, "GamePlay", 2);
        EXPECT_EQ(app.Ok("find", {{"target", "Token0/Player"}})["sprite"], "S_Rocket_Puck");
        EXPECT_EQ(app.Ok("find", {{"target", "Token1/Player"}})["sprite"], "token/1");
        // Read once play has begun, because the board is drawn at the start and all the predicted
        // squares below depend on it.
        json level = Level(app);
        int mine = 0, theirs = 0;
        bool firstRoll = true;
        for (int roll : FastestRolls(level, 0)) {
            WaitForTurn(app, 0);
            Roll(app, roll);
            if (firstRoll) {
                // The rolled face is checked after 0.55 s, on the first roll only. Its sprite is
                // named by design and number, so a 4 with the red dice gives "Dice Red/4".
                app.Ok("advance", {{"seconds", 0.55}});
                EXPECT_EQ(app.Ok("find", {{"target", "dice0"}})["sprite"], "Dice Red/" + std::to_string(roll));
                firstRoll = false;
            }
            mine = Landing(level, mine, roll);
            // The match ends on this roll, so waiting for seat 1 to get another turn would run
            // into the timeout.
            if (mine == 100) break;
            int slow = SlowestRoll(level, theirs);
            theirs = Landing(level, theirs, slow);
            // Seat 1 gets its turn only after seat 0's token has stopped, so this wait also lets
            // the previous walk finish.
            WaitForTurn(app, 1);
            Roll(app, slow);
        }
        ASSERT_EQ(mine, 100);
        app.Ok("wait", {{"for", {{"screen", "Snakes_Ladder:WinScreen"}}}, {"timeout", 10}});
        json win = app.Ok("state", {{"target", "WinScreen"}})["state"];
        EXPECT_EQ(win["rows"], c.ranking) << c.type;
        EXPECT_TRUE(win["congratulations"].get<bool>());
        EXPECT_FALSE(win["doubleReward"].get<bool>());
        EXPECT_EQ(Seats(app)["seats"][0]["winPosition"], 1) << c.type;
        EXPECT_EQ(Coins(app), 2500) << "local matches involve no coins";
        app.Ok("tap", {{"target", "WinScreen.OnBack"}});
        WaitForScreen(app, "MainMenu", 5);
        EXPECT_FALSE(app.Ok("state", {{"target", "MainMenu"}})["state"]["modePanelShown"].get<bool>());
    }
}

TEST(SnakesLadderLocal, BackFromTheMenuReturnsToTheBaseScene) {
    AppHarness app;
    OpenGame(app);
    app.Ok("events.take");
    app.Ok("back");
    app.Ok("wait", {{"for", {{"scene", "Base"}}}, {"timeout", 5}});
    app.Ok("wait", {{"for", {{"screen", "Base:BaseMenu"}}}, {"timeout", 3}});
    // The log was emptied before the back key, so an OnGameExit found here was logged while
    // leaving. If none is found, the flag stays false and the failure message prints the events.
    json events = app.Ok("events.take")["events"];
    bool logged = false;
    for (auto& e : events)
        if (e["name"] == "OnGameExit") logged = e["params"]["game"] == "Snake&Ladder";
    EXPECT_TRUE(logged) << events.dump();
}

// Finds a route to a snake's head on a fixed board, plays it, and then follows the bite through
// its two phases: animation running with the token picture hidden, and animation over with the
// picture back. The turn may pass only after the second phase.
TEST(SnakesLadderLocal, ABittenTokenStaysHiddenUntilTheBiteEndsAndTheTurnWaitsForTheTail) {
    AppHarness app;
    OpenGame(app);
    OpenModePanel(app, "Classic");
    app.Ok("tap", {{"target", "ModeSelScreen.OnNormalMode"}});
    WaitForScreen(app, "Selection", 2);
    app.Ok("random.queue", {{"ints", {0}}});  // the first Classic board
    app.Ok("tap", {{"target", "Selection.DefaultStart"}});
    WaitForScreen(app, "GamePlay", 2);
    json level = Level(app);
    // Confirms that the queued number really chose the board, before a route is planned on it.
    ASSERT_EQ(level["boardIndex"], 0);

    // Walk seat 0 to a square from which one roll lands on a snake's head.
    int head = 0, from = -1, bite = 0;
    std::vector<int> path;
    for (auto& s : level["snakes"]) {
        const int h = s[0].get<int>();
        // Tries the six squares from which one roll reaches the head. For a head on 17 these are
        // 16 down to 11, with bites rolled by 1 to 6.
        for (int roll = 1; roll <= 6 && from < 0; ++roll) {
            const int start = h - roll;
            // Square 0 is the place before the board and a valid start; anything lower does not
            // exist.
            if (start < 0) continue;
            // Greedy: the biggest step that does not pass `start`.
            std::vector<int> way;
            int at = 0;
            for (int guard = 0; at != start && guard < 40; ++guard) {
                int best = -1;
                // Only rolls that end above the current square and not beyond the target count.
                // This skips snakes on the way and ladders that would overshoot, and it makes each
                // step climb, so the walk cannot circle.
                for (int r = 1; r <= 6; ++r)
                    if (Landing(level, at, r) <= start && Landing(level, at, r) > at && (best < 0 || Landing(level, at, r) > Landing(level, at, best))) best = r;
                if (best < 0) break;
                way.push_back(best);
                at = Landing(level, at, best);
            }
            // The greedy walk can get stuck short of the target. Such a route is dropped and the
            // next starting square is tried.
            if (at == start) {
                head = h, from = start, bite = roll, path = way;
            }
        }
        if (from >= 0) break;
    }
    ASSERT_GE(from, 0) << "a snake head within reach";
    for (int roll : path) {
        WaitForTurn(app, 0);
        Roll(app, roll);
        WaitForTurn(app, 1);
        Roll(app, 1);  // seat 1 shuffles along; its squares do not matter
    }
    WaitForTurn(app, 0);
    // Checks that the real token followed the planned route; otherwise the next roll would not hit
    // the head.
    ASSERT_EQ(Seats(app)["seats"][0]["progressWayCount"], from);
    app.Ok("sounds.take");
    Roll(app, bite);
    // Steps frame by frame to catch the moment the bite begins. The cap of 600 frames, ten seconds
    // at 60 a second, turns a bite that never starts into a failure at the assertion below instead
    // of an endless loop.
    int frames = 0;
    while (!Level(app)["IsSnakeAnimPlaying"].get<bool>() && frames++ < 600) app.Ok("step");
    ASSERT_TRUE(Level(app)["IsSnakeAnimPlaying"].get<bool>()) << "the token reached the head at " << head;
    json sounds = app.Ok("sounds.take")["sounds"];
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "SnakeHiss"), sounds.end());
    EXPECT_FALSE(app.Ok("state", {{"target", "Player"}})["state"]["pictureShown"].get<bool>());
    // The animation has only just begun, so 0.45 s later is still inside the 0.51 s during which
    // the picture must stay hidden.
    app.Ok("advance", {{"seconds", 0.45}});
    EXPECT_FALSE(app.Ok("state", {{"target", "Player"}})["state"]["pictureShown"].get<bool>()) << "hidden for at least 0.51 s";
    EXPECT_EQ(Seats(app)["playerTurnCount"], 0) << "the turn waits for the tail";
    frames = 0;
    while (Level(app)["IsSnakeAnimPlaying"].get<bool>() && frames++ < 600) app.Ok("step");
    EXPECT_TRUE(app.Ok("state", {{"target", "Player"}})["state"]["pictureShown"].get<bool>());
    WaitForTurn(app, 1);
    EXPECT_EQ(Seats(app)["seats"][0]["progressWayCount"], Landing(level, from, bite));
    // Resting below the head shows that the snake took the token down, not merely that it stopped
    // where Landing said.
    EXPECT_LT(Landing(level, from, bite), head);
}

TEST(SnakesLadderLocal, EachModesInfoShowsItsOwnRulesPictureInFullColour) {
    AppHarness app;
    OpenGame(app);
    std::set<std::string> pictures;
    for (int mode = 0; mode < 3; ++mode) {
        app.Ok("tap", {{"target", "MainMenu.OnInfoClicked:" + std::to_string(mode)}});
        json pic = app.Ok("find", {{"target", "infoPanelImage"}});
        EXPECT_TRUE(pic["active"].get<bool>());
        EXPECT_EQ(pic["color"][3].get<double>(), 1.0) << "the picture is not faded out";
        pictures.insert(pic["sprite"].get<std::string>());
        app.Ok("tap", {{"target", "MainMenu.OnInfoClose"}});
    }
    EXPECT_EQ(pictures, (std::set<std::string>{"snakes_ladder/rules/classic", "snakes_ladder/rules/adder", "snakes_ladder/rules/slides"}));
}
