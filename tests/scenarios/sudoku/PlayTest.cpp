#include <gtest/gtest.h>

#include <algorithm>

#include "tests/scenarios/sudoku/SudokuDriver.h"

using namespace sudoku_testing;

namespace {
// Index 0 carries the answer to a digit key, 1 to erasing and 2 to a hint, as the tests below use
// them.
json Info(AppHarness& app, int i) { return Play(app)["infoText"][i]; }
// Works on the snapshot passed in, so the caller must read the level after the move to be checked.
bool InUndo(const json& level, Pos p) {
    for (auto& c : level["undoCellsList"])
        if (c[0] == p.x && c[1] == p.y) return true;
    return false;
}
// Takes the first filled cell in x, then y order, whoever filled it. A board with no digits gives
// {0, 0}.
Pos AGiven(AppHarness& app) {
    json b = Board(app);
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            if (b["Number"][x][y] != 0) return {x, y};
    return {0, 0};
}
}  // namespace

TEST(SudokuPlay, PenAndPencilEntriesAreJudgedByTheSolutionAndWrongPenDigitsEndTheGame) {
    AppHarness app;
    OpenGame(app);
    json level = Level(app);
    EXPECT_EQ(level["difficultyMode"], 0);
    EXPECT_EQ(level["LifeCount"], 0);
    EXPECT_EQ(Play(app)["mistakesText"], "Mistakes : 0 / 5");
    int empty = CountEmpty(Board(app));
    EXPECT_GE(empty, 36);
    EXPECT_LE(empty, 41);

    // A digit with no cell selected, then one into a given.
    Key(app, 1);
    EXPECT_EQ(Info(app, 0), json({{"shown", true}, {"text", "Please select empty cell"}}));
    app.Ok("advance", {{"seconds", 1.1}});
    EXPECT_FALSE(Info(app, 0)["shown"].get<bool>()) << "an info message shows for one second";
    Pos given = AGiven(app);
    Enter(app, given, 1);
    EXPECT_EQ(Info(app, 0)["text"], "Prefilled values cannot be changed");

    json b = Board(app);
    auto cells = EmptyCells(app);
    Pos right = cells[0], wrong = cells[1], noted = cells[2];
    app.Ok("sounds.take");
    Enter(app, right, Solution(b, right));
    json sounds = app.Ok("sounds.take")["sounds"];
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sudoku/click"), sounds.end());
    json cell = Cell(app, right.x, right.y);
    EXPECT_EQ(cell["sprite"], "sudoku/right/" + std::to_string(Solution(b, right)));
    EXPECT_EQ(Board(app)["marker"][right.x][right.y], "green");
    EXPECT_TRUE(cell["IsEdit"].get<bool>()) << "a correct entry can still be erased";

    // Notes: a wrong note is no mistake and leaves Number and the record's digits alone.
    for (int i = 0; i < 3; ++i) app.Ok("tap", {{"target", "GamePlay.OnNoteClicked"}});
    EXPECT_EQ(Level(app)["entryMode"], 1) << "three presses leave notes on";
    EXPECT_EQ(Play(app)["notesImage"], "icon/notes_on");
    Enter(app, noted, WrongDigit(b, noted));
    Key(app, Solution(b, noted));
    cell = Cell(app, noted.x, noted.y);
    EXPECT_EQ(cell["Number"], 0);
    EXPECT_FALSE(cell["numberShown"].get<bool>());
    EXPECT_EQ(cell["notes"].size(), 2u);
    level = Level(app);
    EXPECT_EQ(level["LifeCount"], 0);
    EXPECT_EQ(level["currentDataMode"]["numbers"][noted.x][noted.y], 0) << "notes stay out of the record's digits";
    EXPECT_TRUE(level["currentDataMode"]["wrongColorCoordinates"].empty());
    app.Ok("tap", {{"target", "GamePlay.OnNoteClicked"}});
    Enter(app, noted, Solution(b, noted));
    EXPECT_TRUE(Cell(app, noted.x, noted.y)["notes"].empty()) << "a real digit hides the notes";

    // Wrong pen digits count up to the limit; the last one opens the game-over screen at once.
    for (int m = 1; m <= 4; ++m) {
        Enter(app, wrong, WrongDigit(b, wrong));
        EXPECT_EQ(Level(app)["LifeCount"], m);
        EXPECT_EQ(Board(app)["marker"][wrong.x][wrong.y], "red");
    }
    EXPECT_EQ(Play(app)["mistakesText"], "Mistakes : 4 / 5");
    EXPECT_EQ(app.Ok("prefs.get", {{"key", "lifeCount"}})["value"], 4);
    Pos last = EmptyCells(app)[0];
    Enter(app, last, WrongDigit(b, last));
    app.Ok("step", {{"frames", 3}});
    EXPECT_EQ(GameScreen(app), "GameOver");
    EXPECT_EQ(app.Ok("find", {{"target", "gameOverTxt"}})["text"], "You made 5 mistakes.");
    EXPECT_EQ(Board(app)["Number"][last.x][last.y], 0) << "the fatal digit is not shown";
    EXPECT_FALSE(InUndo(Level(app), last)) << "nor kept in the history";
}

TEST(SudokuPlay, ContinuingAfterAnAdOnHardAllowsExactlyOneMoreMistake) {
    AppHarness app;
    OpenGame(app);
    app.Ok("ads", {{"fill", true}, {"reward", true}, {"seconds", 2}});
    app.Ok("advance", {{"seconds", 5}});  // let the video load
    app.Ok("select", {{"target", "dropdown"}, {"option", "Hard"}});
    json b = Board(app);
    EXPECT_EQ(Play(app)["mistakesText"], "Mistakes : 0 / 3");
    Pos p = EmptyCells(app)[0];
    for (int i = 0; i < 3; ++i) Enter(app, p, WrongDigit(b, p));
    WaitForScreen(app, "GameOver", 1);
    EXPECT_EQ(app.Ok("find", {{"target", "gameOverTxt"}})["text"], "You made 3 mistakes.");
    // The board ignores touches while the limit stands.
    app.Ok("tap", {{"target", "GameOver.ContinueWithAd"}});
    app.Ok("advance", {{"seconds", 5}});
    WaitForScreen(app, "GamePlay", 5);
    EXPECT_EQ(Level(app)["LifeCount"], 2);
    EXPECT_TRUE(Statistics(app).is_null()) << "a puzzle continued after its mistakes is not lost";
    Enter(app, p, WrongDigit(b, p));
    app.Ok("step", {{"frames", 3}});
    EXPECT_EQ(GameScreen(app), "GameOver");

    // Restart builds on the base of 40 whatever the difficulty, and clears the counter.
    app.Ok("tap", {{"target", "GameOver.Restart"}});
    WaitForScreen(app, "GamePlay", 2);
    json level = Level(app);
    EXPECT_EQ(level["difficultyMode"], 2);
    EXPECT_EQ(level["LifeCount"], 0);
    EXPECT_EQ(level["currentDataMode"]["maxMistakeCount"], 3);
    json stats = Statistics(app);
    EXPECT_EQ(stats["lost"], 1) << "given up after its mistakes";
    EXPECT_EQ(stats["levels"]["Hard"]["lost"], 1);
    int empty = CountEmpty(Board(app));
    EXPECT_GE(empty, 36);
    EXPECT_LE(empty, 41);
}

TEST(SudokuPlay, EraseUndoAndRedoWorkOnTheCellsAsEntered) {
    AppHarness app;
    OpenGame(app);
    json b = Board(app);
    auto cells = EmptyCells(app);
    Pos a = cells[0], c = cells[1], d = cells[2];
    Enter(app, a, Solution(b, a));
    Enter(app, c, WrongDigit(b, c));
    Enter(app, c, WrongDigit(b, c));  // the same cell stands once in the history
    EXPECT_EQ(Level(app)["undoCellsList"].size(), 2u);

    app.Ok("tap", {{"target", "GamePlay.UndoMove"}});
    app.Ok("tap", {{"target", "GamePlay.UndoMove"}});
    json board = Board(app);
    EXPECT_EQ(board["Number"][a.x][a.y], 0);
    EXPECT_EQ(board["Number"][c.x][c.y], 0);
    EXPECT_EQ(board["marker"][a.x][a.y], "black");
    app.Ok("tap", {{"target", "GamePlay.RedoMove"}});
    board = Board(app);
    EXPECT_EQ(board["Number"][c.x][c.y], WrongDigit(b, c)) << "the cell undone first comes back first";
    EXPECT_EQ(board["cells"][c.x][c.y]["sprite"], "sudoku/digit/" + std::to_string(WrongDigit(b, c))) << "redo shows the plain digit";
    EXPECT_TRUE(board["IsEdit"][c.x][c.y].get<bool>());
    EXPECT_EQ(board["Number"][a.x][a.y], 0);
    json level = Level(app);
    EXPECT_EQ(level["redoCellsList"], json::array({json::array({a.x, a.y})}));
    EXPECT_EQ(level["activeCell"], json::array({c.x, c.y}));
    EXPECT_EQ(level["currentDataMode"]["numbers"][a.x][a.y], 0) << "the record follows the undone cell";
    EXPECT_EQ(level["currentDataMode"]["numbers"][c.x][c.y], WrongDigit(b, c)) << "and the redone one";

    // Erase clears the selected cell and takes the last history entry, whichever it is.
    Enter(app, d, Solution(b, d));
    Select(app, c);
    app.Ok("tap", {{"target", "GamePlay.EraseMove"}});
    board = Board(app);
    EXPECT_EQ(board["Number"][c.x][c.y], 0);
    EXPECT_FALSE(board["cells"][c.x][c.y]["numberShown"].get<bool>());
    EXPECT_EQ(Level(app)["undoCellsList"], json::array({json::array({c.x, c.y})}));
    Select(app, AGiven(app));
    app.Ok("tap", {{"target", "GamePlay.EraseMove"}});
    EXPECT_TRUE(Info(app, 1)["shown"].get<bool>()) << "a given cannot be erased";
}

TEST(SudokuPlay, HintsRevealTheSolutionThenAVideoGrantsExactlyOne) {
    AppHarness app;
    OpenGame(app);
    app.Ok("tap", {{"target", "GamePlay.OnHintButtonClicked"}});
    EXPECT_EQ(Info(app, 2), json({{"shown", true}, {"text", "Please select empty cell"}}));
    Select(app, AGiven(app));
    app.Ok("tap", {{"target", "GamePlay.OnHintButtonClicked"}});
    EXPECT_EQ(Info(app, 2)["text"], "Prefilled values cannot be changed");

    json b = Board(app);
    // Listed before any hint, so the three cells used below stay the same as they fill up.
    auto cells = EmptyCells(app);
    // Notes on: a hint still places the digit, and the notes mode comes back afterwards.
    app.Ok("tap", {{"target", "GamePlay.OnNoteClicked"}});
    // The first pass hints an empty cell with notes on; the second hints a cell that holds a wrong
    // pen digit.
    for (int i = 0; i < 2; ++i) {
        Pos p = cells[static_cast<size_t>(i)];
        if (i == 1) {
            // Turns notes off, which works only if the first hint restored them. Otherwise this
            // tap would turn them on, and the entry mode checked after the loop would be 1.
            app.Ok("tap", {{"target", "GamePlay.OnNoteClicked"}});
            Enter(app, p, WrongDigit(b, p));  // a wrong entry can be replaced by a hint
        }
        Select(app, p);
        app.Ok("tap", {{"target", "GamePlay.OnHintButtonClicked"}});
        json board = Board(app);
        EXPECT_EQ(board["Number"][p.x][p.y], Solution(b, p));
        EXPECT_EQ(board["marker"][p.x][p.y], "yellow");
        EXPECT_FALSE(board["IsEdit"][p.x][p.y].get<bool>()) << "a hint is locked";
        json rec = Level(app)["currentDataMode"];
        // Two hints are free: 1 is left after the first pass and 0 after the second.
        EXPECT_EQ(rec["hintCount"], 1 - i);
        EXPECT_EQ(rec["hintPositions"].back(), json::array({p.x, p.y}));
        // On the second pass this shows that the hint also took the wrong entry out of the record.
        EXPECT_TRUE(rec["wrongColorCoordinates"].empty());
    }
    EXPECT_EQ(Level(app)["entryMode"], 0);
    json play = Play(app);
    EXPECT_FALSE(play["hintBg"].get<bool>());
    EXPECT_TRUE(play["hintAd"].get<bool>()) << "no free hint left: the advertisement badge";
    // This count follows the cells still empty, not the hints given.
    EXPECT_EQ(Level(app)["currentDataMode"]["hintCells"], CountEmpty(Board(app)));

    // Erasing a hint does nothing.
    Select(app, cells[0]);
    app.Ok("tap", {{"target", "GamePlay.EraseMove"}});
    EXPECT_EQ(Board(app)["Number"][cells[0].x][cells[0].y], Solution(b, cells[0]));

    // Offline the paid hint explains itself; online the video grants one hint, given on the next press.
    Pos p = cells[2];
    // The selection lasts through the dialog and the video, so p is not tapped again before the
    // hint arrives.
    Select(app, p);
    app.Ok("net", {{"reachable", false}});
    app.Ok("tap", {{"target", "GamePlay.OnHintButtonClicked"}});
    json d = app.Ok("dialog");
    EXPECT_EQ(d["title"], "Network Issue");
    EXPECT_EQ(d["text"], "Please check your internet connection");
    // The dialog is closed before the next press of the hint button.
    app.Ok("tap", {{"target", "dialogBox/text:Okay"}});
    app.Ok("net", {{"reachable", true}});
    app.Ok("ads", {{"fill", true}, {"reward", true}, {"seconds", 2}});
    app.Ok("advance", {{"seconds", 5}});
    app.Ok("tap", {{"target", "GamePlay.OnHintButtonClicked"}});
    app.Ok("advance", {{"seconds", 4}});
    // The reward adds one to the count only; placing the digit takes another press.
    EXPECT_EQ(Level(app)["currentDataMode"]["hintCount"], 1);
    EXPECT_EQ(Board(app)["Number"][p.x][p.y], 0) << "the hint waits for the next press";
    EXPECT_TRUE(Play(app)["hintBg"].get<bool>());
    app.Ok("tap", {{"target", "GamePlay.OnHintButtonClicked"}});
    EXPECT_EQ(Board(app)["Number"][p.x][p.y], Solution(b, p));
    // That press spends the granted hint, so the count is back at zero.
    EXPECT_EQ(Level(app)["currentDataMode"]["hintCount"], 0);
}
