#include <gtest/gtest.h>

#include <string>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/world/WorldObjects.h"
#include "games/sudoku/sandbox/Jigsaw.h"
#include "tests/scenarios/sudoku/SudokuDriver.h"

using namespace sudoku_testing;

namespace {
// Returns the clock as a number for range checks; ClockText gives the label, which suits exact
// checks on whole seconds.
double Clock(AppHarness& app) { return app.Ok("state", {{"target", "ScreenManager"}})["state"]["clock"].get<double>(); }
std::string ClockText(AppHarness& app) { return app.Ok("state", {{"target", "ScreenManager"}})["state"]["clockText"]; }
// The state lists cells as [x, y] pairs. An empty list gives false.
bool Contains(const json& list, Pos p) {
    return std::any_of(list.begin(), list.end(), [&](const json& c) { return c[0] == p.x && c[1] == p.y; });
}
}  // namespace

TEST(SudokuFlow, FillingTheBoardSpinsEveryDigitAndOpensTheWinScreenHalfASecondLater) {
    AppHarness app;
    OpenGame(app);
    app.Ok("advance", {{"seconds", 65}});
    json b = Board(app);
    auto empty = EmptyCells(app);
    // p gets a wrong digit w; r, a cell whose solution is w, is left for a hint.
    Pos p = empty[0], r{-1, -1};
    for (auto& c : empty)
        if (Solution(b, c) != Solution(b, p)) {
            r = c;
            break;
        }
    ASSERT_GE(r.x, 0);
    const int w = Solution(b, r);
    for (auto& c : empty)
        if (!(c.x == p.x && c.y == p.y) && !(c.x == r.x && c.y == r.y)) Enter(app, c, Solution(b, c));

    // Lines and boxes completed on the way took the right-digit images, givens included.
    json rec = Level(app)["currentDataMode"];
    ASSERT_FALSE(rec["gratificationCoordinates"].empty());
    const int gx = rec["gratificationCoordinates"][0][0], gy = rec["gratificationCoordinates"][0][1];
    json board = Board(app);
    EXPECT_EQ(board["cells"][gx][gy]["sprite"], "sudoku/right/" + std::to_string(board["Number"][gx][gy].get<int>()));

    Enter(app, p, w);
    json keys = app.Ok("state", {{"target", "KeyBoardManager"}})["state"]["complete"];
    EXPECT_TRUE(keys[w - 1].get<bool>()) << "nine of digit " << w << " stand, one of them wrong";
    Enter(app, r, w);
    EXPECT_EQ(Board(app)["Number"][r.x][r.y], 0) << "a complete key ignores presses";
    EXPECT_FALSE(Contains(Level(app)["currentDataMode"]["gratificationCoordinates"], p)) << "a line with a wrong entry is not rewarded";

    Select(app, r);
    app.Ok("tap", {{"target", "GamePlay.OnHintButtonClicked"}});
    board = Board(app);
    EXPECT_EQ(CountEmpty(board), 0);
    EXPECT_TRUE(board["cells"][4][4]["spinning"].get<bool>());
    EXPECT_TRUE(board["cells"][p.x][p.y]["spinning"].get<bool>());
    app.Ok("advance", {{"seconds", 0.4}});
    EXPECT_EQ(GameScreen(app), "GamePlay");
    app.Ok("advance", {{"seconds", 0.2}});
    EXPECT_EQ(GameScreen(app), "Win");
    const std::string shown = app.Ok("find", {{"target", "Win/timerTxt"}})["text"];
    EXPECT_EQ(shown.substr(0, 4), "01:0");
    json easy = Statistics(app)["levels"]["Easy"];
    EXPECT_EQ(easy["won"], 1);
    EXPECT_EQ(easy["bestSeconds"], 60 + std::stoi(shown.substr(3))) << "the time the win screen shows";
    EXPECT_EQ(easy["averageSeconds"], easy["bestSeconds"]);
    EXPECT_EQ(Clock(app), 0.0);
    app.Ok("advance", {{"seconds", 3}});
    EXPECT_EQ(ClockText(app), "00:00") << "time stands still on the win screen";

    app.Ok("tap", {{"target", "Win.OnRestartClicked"}});
    WaitForScreen(app, "GamePlay", 2);
    app.Ok("advance", {{"seconds", 2}});
    EXPECT_GT(Clock(app), 0.5);
    EXPECT_LT(Clock(app), 2.5) << "the next game's clock starts from zero";
    json level = Level(app);
    EXPECT_EQ(level["LifeCount"], 0);
    EXPECT_EQ(level["currentDataMode"]["hintCount"], 2);
    EXPECT_FALSE(app.Ok("state", {{"target", "Loading"}})["state"]["isLoadingShown"].get<bool>());
    const int left = CountEmpty(Board(app));
    EXPECT_GE(left, 36);
    EXPECT_LE(left, 41);
    EXPECT_FALSE(Board(app)["cells"][4][4]["spinning"].get<bool>());
}

TEST(SudokuFlow, EachDifficultyKeepsItsBoardClockAndMistakesAndMediumRestartsItsClock) {
    AppHarness app;
    OpenGame(app);
    json easy = Board(app);
    // Both calls come before any entry, so they see the same board and yield two different cells.
    Pos wrong = EmptyCells(app)[0], hinted = EmptyCells(app)[1];
    Enter(app, wrong, WrongDigit(easy, wrong));
    Select(app, hinted);
    app.Ok("tap", {{"target", "GamePlay.OnHintButtonClicked"}});
    app.Ok("advance", {{"seconds", 30}});
    // Taken again after the mistake, the hint and the 30 seconds, so the later comparison covers
    // what the player did and not just the fresh puzzle.
    easy = Board(app);

    app.Ok("select", {{"target", "dropdown"}, {"option", "Medium"}});
    json level = Level(app);
    EXPECT_EQ(level["difficultyMode"], 1);
    EXPECT_EQ(level["currentDataMode"]["maxMistakeCount"], 4);
    EXPECT_EQ(level["LifeCount"], 0);
    EXPECT_EQ(Play(app)["mistakesText"], "Mistakes : 0 / 4");
    EXPECT_EQ(ClockText(app), "00:00");
    json medium = Board(app);
    EXPECT_GE(CountEmpty(medium), 44);
    EXPECT_LE(CountEmpty(medium), 49);
    Pos mediumWrong = EmptyCells(app)[0];
    Enter(app, mediumWrong, WrongDigit(medium, mediumWrong));
    app.Ok("advance", {{"seconds", 10}});
    // Again read after the entry, so the return to Medium must bring back the wrong digit too.
    medium = Board(app);

    app.Ok("select", {{"target", "dropdown"}, {"option", "Easy"}});
    json back = Board(app);
    EXPECT_EQ(back["Number"], easy["Number"]);
    EXPECT_EQ(back["IsEdit"], easy["IsEdit"]);
    EXPECT_EQ(back["marker"][wrong.x][wrong.y], "red");
    EXPECT_EQ(back["cells"][wrong.x][wrong.y]["sprite"], easy["cells"][wrong.x][wrong.y]["sprite"]);
    EXPECT_FALSE(back["IsEdit"][hinted.x][hinted.y].get<bool>()) << "a hint stays locked";
    // The 10 seconds spent on Medium are not added to Easy's 30.
    EXPECT_NEAR(Clock(app), 30.0, 0.5);
    level = Level(app);
    // Easy has its own counts back: one mistake of five, and one hint left of two.
    EXPECT_EQ(level["LifeCount"], 1);
    EXPECT_EQ(level["currentDataMode"]["hintCount"], 1);
    EXPECT_EQ(Play(app)["mistakesText"], "Mistakes : 1 / 5");

    app.Ok("select", {{"target", "dropdown"}, {"option", "Medium"}});
    EXPECT_EQ(Board(app)["Number"], medium["Number"]);
    EXPECT_EQ(ClockText(app), "00:00") << "Medium's clock starts again";
    // Only the clock starts over; Medium's mistake is still counted.
    EXPECT_EQ(Level(app)["LifeCount"], 1);
    json counters = app.Ok("state", {{"target", "DropDownHandler"}})["state"];
    // Medium was chosen twice and Easy once in this test, yet Easy is expected at 2, one more than
    // the choices made here.
    EXPECT_EQ(counters, json({{"_easyCount", 2}, {"_mediumCount", 2}, {"_hardCount", 0}}));

    // The pause screen holds the clock; leaving from it rebuilds, clears the counter and goes home.
    app.Ok("advance", {{"seconds", 7}});
    app.Ok("tap", {{"target", "GamePlay.OnPauseClicked"}});
    WaitForScreen(app, "Pause", 1);
    EXPECT_EQ(app.Ok("find", {{"target", "Pause/timerTxt"}})["text"], "00:07");
    app.Ok("advance", {{"seconds", 20}});
    // Seven seconds of play were shown on entering the pause, and the 20 spent there add nothing.
    EXPECT_EQ(ClockText(app), "00:07");
    app.Ok("back");
    WaitForScreen(app, "GamePlay", 1);
    app.Ok("advance", {{"seconds", 1}});  // the interstitial request of the play screen's entry
    app.Ok("tap", {{"target", "GamePlay.OnPauseClicked"}});
    WaitForScreen(app, "Pause", 1);
    // The result is dropped so that events from before the exit stay out of the search below.
    app.Ok("events.take");
    app.Ok("tap", {{"target", "Pause.OnExitClicked"}});
    app.Ok("wait", {{"for", {{"scene", "Base"}}}, {"timeout", 10}});
    // Medium had one mistake, so zero here shows a reset and not just a starting value.
    EXPECT_EQ(app.Ok("prefs.get", {{"key", "lifeCount"}})["value"], 0);
    bool exitLogged = false;
    json events = app.Ok("events.take")["events"];
    // One match is enough, whatever its place among the events. The parameters are searched as
    // dumped text, so the key that holds Sudoku is not checked.
    for (auto& e : events) exitLogged |= e["name"] == "OnGameExit" && e["params"].dump().find("Sudoku") != std::string::npos;
    EXPECT_TRUE(exitLogged) << events.dump();
}

// What a switch away and back must bring back: every cell's digit, lock, marker, picture and notes.
static json Shown(AppHarness& app) {
    json b = Board(app), out = json::array();
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) {
            const json& c = b["cells"][x][y];
            out.push_back({b["Number"][x][y], b["IsEdit"][x][y], b["marker"][x][y], c["numberShown"], c["numberShown"].get<bool>() ? c["sprite"] : json(""),
                           c["notes"]});
        }
    return out;
}

TEST(SudokuFlow, SwitchingBackRestoresErasedUndoneAndNotedCellsAsTheyWereShown) {
    AppHarness app;
    OpenGame(app);
    json b = Board(app);
    auto cells = EmptyCells(app);
    Pos erased = cells[0], undone = cells[1], noteRight = cells[2], noteWrong = cells[3], redone = cells[4], kept = cells[5];
    Enter(app, erased, WrongDigit(b, erased));
    app.Ok("tap", {{"target", "GamePlay.EraseMove"}});
    Enter(app, redone, Solution(b, redone));
    Enter(app, undone, WrongDigit(b, undone));
    app.Ok("tap", {{"target", "GamePlay.UndoMove"}});
    app.Ok("tap", {{"target", "GamePlay.UndoMove"}});
    app.Ok("tap", {{"target", "GamePlay.RedoMove"}});  // brings back the undone wrong digit, plain
    Enter(app, kept, WrongDigit(b, kept));
    app.Ok("tap", {{"target", "GamePlay.OnNoteClicked"}});
    Enter(app, noteRight, Solution(b, noteRight));
    Enter(app, noteWrong, WrongDigit(b, noteWrong));
    Key(app, Solution(b, noteWrong));
    app.Ok("tap", {{"target", "GamePlay.OnNoteClicked"}});
    const json before = Shown(app);
    const int emptyBefore = CountEmpty(Board(app));
    json rec = Level(app)["currentDataMode"];
    EXPECT_EQ(rec["numbers"][erased.x][erased.y], 0) << "an erased cell is empty in the record";
    EXPECT_EQ(rec["numbers"][noteRight.x][noteRight.y], 0) << "notes are no entries";

    app.Ok("select", {{"target", "dropdown"}, {"option", "Medium"}});
    app.Ok("select", {{"target", "dropdown"}, {"option", "Easy"}});
    EXPECT_EQ(Shown(app), before);
    EXPECT_EQ(CountEmpty(Board(app)), emptyBefore) << "notes do not count towards the full board";
    EXPECT_EQ(Cell(app, noteWrong.x, noteWrong.y)["notes"].size(), 2u);
    EXPECT_EQ(Board(app)["marker"][kept.x][kept.y], "red");

    // The restored board plays on: the noted cell takes a real digit.
    Enter(app, noteRight, Solution(b, noteRight));
    EXPECT_EQ(Board(app)["Number"][noteRight.x][noteRight.y], Solution(b, noteRight));
    EXPECT_TRUE(Cell(app, noteRight.x, noteRight.y)["notes"].empty());
}

TEST(SudokuFlow, ScenesStartCleanAndTheBackgroundChooserFreezesTime) {
    AppHarness app;
    app.Ok("prefs.set", {{"key", "lifeCount"}, {"type", "int"}, {"value", 4}});
    OpenGame(app);
    EXPECT_EQ(Level(app)["LifeCount"], 0) << "each visit resets the stored counter";
    app.Ok("tap", {{"target", "GamePlay.OnChangeBgClicked"}});
    app.Ok("advance", {{"seconds", 5}});
    EXPECT_EQ(ClockText(app), "00:00");
    app.Ok("tap", {{"target", "GamePlay.ChangeBg:1"}});
    EXPECT_EQ(Play(app)["background"], "bg/sudoku/mint");
    app.Ok("advance", {{"seconds", 1}});
    EXPECT_EQ(ClockText(app), "00:01");
    app.Ok("back");
    EXPECT_EQ(GameScreen(app), "GamePlay") << "the back key is ignored on the play screen";

    // An open chooser is closed by the back key, and time runs again.
    app.Ok("tap", {{"target", "GamePlay.OnChangeBgClicked"}});
    ASSERT_TRUE(Play(app)["bgHolder"].get<bool>());
    app.Ok("back");
    EXPECT_FALSE(Play(app)["bgHolder"].get<bool>());
    app.Ok("advance", {{"seconds", 1}});
    EXPECT_EQ(ClockText(app), "00:02");
}

TEST(Jigsaw, TheSandboxFillsItsBoxWithEveryDigitAndRefusesATenthCell) {
    AppHarness::Options o;
    o.scene = "Jigsaw";
    AppHarness app(o);
    app.Ok("step", {{"frames", 3}});
    json cells = app.Ok("state", {{"target", "Jigsaw"}})["state"]["cells"];
    std::vector<int> got = cells.get<std::vector<int>>();
    // The digits come in random order; sorted, they equal 1 to 9 only if each occurs exactly once.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8, 9}));

    namespace Sandbox = Project::Games::Sudoku::Scripts::Sandbox;
    // All n cells are children of the box, each with its JigsawCell, before the Jigsaw component
    // is added.
    auto box = [](const std::string& name, int n) {
        auto* go = engine::GameObject::Create(name);
        for (int k = 0; k < n; ++k) engine::GameObject::Create("cell" + std::to_string(k), go)->AddComponent<Sandbox::JigsawCell>();
        return go->AddComponent<Sandbox::Jigsaw>();
    };
    // The last digit of the bag can be drawn first: the ninth cell is not always 9.
    app.Ok("random.queue", {{"ints", {8, 0}}});
    engine::Ref<Sandbox::Jigsaw> nine(box("nine", 9));
    engine::Ref<Sandbox::Jigsaw> ten(box("ten", 10));
    // Drops lines logged up to now, so the refusal has to be logged during the two frames that
    // follow.
    app.Ok("log.take");
    app.Ok("step", {{"frames", 2}});
    ASSERT_TRUE(nine && ten);
    json shown = nine->Describe()["cells"];
    // The queued 8 picks index 8 of the digits 1 to 9, which is 9; the queued 0 then picks the
    // first one left, 1.
    EXPECT_EQ(shown[0], 9);
    EXPECT_EQ(shown[1], 1);
    EXPECT_TRUE(ten->refused);
    // A refused box stays wholly blank: no digits are dealt to the first nine cells.
    EXPECT_EQ(ten->Describe()["cells"], json::array({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    bool logged = false;
    json lines = app.Ok("log.take")["lines"];
    for (auto& l : lines)
        logged |= l["level"] == "error" && l["text"].get<std::string>().find("Jigsaw box refused: it has 10 cells") != std::string::npos;
    EXPECT_TRUE(logged) << lines.dump();
}
