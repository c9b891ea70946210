#include <gtest/gtest.h>

#include <algorithm>

#include "tests/scenarios/tic_tac_toe/TicTacToeDriver.h"

using namespace tic_tac_toe_testing;

namespace {
bool Has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

// Taps the cells in order, with the side to move taking the first. A refused tap ends this helper
// and fails the test, but the calling test goes on with its next line.
void Play(AppHarness& app, const std::vector<std::pair<int, int>>& cells) {
    for (auto [r, c] : cells) ASSERT_TRUE(TapCell(app, r, c)["ok"].get<bool>()) << r << "," << c;
}
}  // namespace

TEST(TicTacToePassAndPlay, PickerSetsTheBoardAndItsRulesCard) {
    AppHarness app;
    OpenGame(app);
    EXPECT_EQ(app.Ok("find", {{"target", "dropDownHandler/caption"}})["text"], "3X3");
    // Opening the picker hides the mode buttons and turns its arrow; choosing brings them back.
    app.Ok("tap", {{"target", "dropDownHandler"}});
    json menu = State(app, "Menu");
    EXPECT_FALSE(menu["modeButtons"].get<bool>());
    // The arrow is turned by half while the list is open and is back at 0 after the choice.
    EXPECT_EQ(menu["arrowRotation"], 180);
    app.Ok("tap", {{"target", "Dropdown.Item:9X9"}});
    app.Ok("step");
    menu = State(app, "Menu");
    EXPECT_TRUE(menu["modeButtons"].get<bool>());
    EXPECT_EQ(menu["arrowRotation"], 0);
    json level = Level(app);
    EXPECT_EQ(level["boardType"], "Nine");
    // The index counts the choices and not the cells per side: 3X3 is 0 and 9X9 is 3.
    EXPECT_EQ(level["gridIndex"], 3);

    app.Ok("tap", {{"target", "Menu.OnPassAndPlay"}});
    app.Ok("tap", {{"target", "PassNPlay.OnContinue"}});
    WaitForScreen(app, "Gameplay", 2);
    app.Ok("step", {{"frames", 2}});
    EXPECT_TRUE(Shown(app, "boardInfo"));
    // The picture's name carries 5 although the board has 9 cells a side; a 3X3 board shows
    // ttt/rules/3.
    EXPECT_EQ(Sprite(app, "boardInfoImage"), "ttt/rules/5");
    EXPECT_EQ(Sprite(app, "instructionImage"), "ttt/hint/5/x");
    // The same cell takes the tap once the card is closed, so the refusal comes from the card and
    // not from the cell.
    EXPECT_FALSE(TapCell(app, 4, 4)["ok"].get<bool>()) << "the rules card covers the board";
    app.Ok("tap", {{"target", "Gameplay.CloseBoardInfo"}});
    ASSERT_EQ(Level(app)["cells"].size(), 9u);
    // Rows and columns count from zero, so this is the last corner of the 9X9 board.
    EXPECT_TRUE(app.Ok("find", {{"target", "Box_8_8"}})["found"].get<bool>());
    ASSERT_TRUE(TapCell(app, 4, 4)["ok"].get<bool>());
    // X's move passes the turn, and both the hint picture and the shown name tag change to O.
    EXPECT_EQ(Sprite(app, "instructionImage"), "ttt/hint/5/o");
    EXPECT_TRUE(Shown(app, "oIndicator"));
    EXPECT_FALSE(Shown(app, "xIndicator"));
}

TEST(TicTacToePassAndPlay, NamesReachTheWinTextAfterTheLineAndTwoSeconds) {
    AppHarness app;
    OpenGame(app);
    app.Ok("tap", {{"target", "Menu.OnPassAndPlay"}});
    EXPECT_EQ(app.Ok("find", {{"target", "nameField2/text"}})["text"], "Player - 2");
    app.Ok("type", {{"target", "nameField1"}, {"text", std::string(10, '\b')}});
    EXPECT_EQ(app.Ok("type", {{"target", "nameField1"}, {"text", "Ann Marie Smith"}})["text"], "AnnMarieSm") << "no spaces, ten characters";
    app.Ok("events.take");
    app.Ok("tap", {{"target", "PassNPlay.OnContinue"}});
    WaitForScreen(app, "Gameplay", 2);
    app.Ok("step", {{"frames", 2}});
    bool levelStart = false;
    json events = app.Ok("events.take")["events"];
    for (auto& e : events) levelStart |= e["name"] == "LevelStart" && e["params"].dump().find("TicTacToe") != std::string::npos;
    EXPECT_TRUE(levelStart) << events.dump();
    EXPECT_EQ(TextOf(app, "xIndicator/name"), "AnnMarieSm");
    EXPECT_FALSE(Shown(app, "oIndicator")) << "X moves first";
    EXPECT_EQ(Sprite(app, "boardInfoImage"), "ttt/rules/3");
    app.Ok("tap", {{"target", "Gameplay.CloseBoardInfo"}});

    Sounds(app);
    Play(app, {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    EXPECT_FALSE(TapCell(app, 0, 0)["ok"].get<bool>()) << "a marked cell takes no tap";
    Play(app, {{0, 2}});
    json level = Level(app);
    EXPECT_EQ(level["gameStatus"], " Player X Wins");
    EXPECT_TRUE(level["isGameOver"].get<bool>());
    EXPECT_EQ(level["PlayerInput"], "O") << "the side switches on the winning move too";
    EXPECT_EQ(level["cells"], json::parse(R"([["X","X","X"],["O","O",""],["","",""]])"));
    json line = State(app, "WinLineHandler");
    EXPECT_EQ(line["positionCount"], 3);
    EXPECT_FLOAT_EQ(line["startWidth"].get<float>(), 0.5f);
    EXPECT_EQ(line["points"], json::array({"Box_0_0", "Box_0_1", "Box_0_2"}));
    EXPECT_FALSE(TapCell(app, 2, 2)["ok"].get<bool>()) << "every cell is locked once the game is over";
    EXPECT_TRUE(Has(Sounds(app), "click"));

    app.Ok("advance", {{"seconds", 1.9}});
    EXPECT_EQ(GameScreen(app), "Gameplay");
    WaitForScreen(app, "WinScreen", 0.3);
    json win = State(app, "WinScreen");
    EXPECT_EQ(win["winText"], "AnnMarieSm Wins");
    EXPECT_TRUE(win["winColor"].get<bool>());
    EXPECT_TRUE(win["winTitle"].get<bool>());
    EXPECT_FALSE(win["drawnTitle"].get<bool>());
    EXPECT_FALSE(win["lostTitle"].get<bool>()) << "between two players nobody has lost to the computer";
    EXPECT_TRUE(Has(Sounds(app), "win"));
    EXPECT_EQ(State(app, "WinLineHandler")["positionCount"], 0);
    EXPECT_FALSE(Level(app)["isGameOver"].get<bool>()) << "cleared when the win screen is entered";
    json stats = Statistics(app);
    EXPECT_EQ(stats["played"], 1);
    EXPECT_EQ(stats["won"], 0) << "pass-and-play counts as played only";
    EXPECT_TRUE(stats["levels"].empty());
}

TEST(TicTacToePassAndPlay, ADrawShowsDrawWithoutTheWinSound) {
    AppHarness app;
    OpenGame(app);
    StartPassAndPlay(app);
    // With X's last mark at 2,2 the rows read XOX, XOO and OXX. No row, column or diagonal has
    // three alike, so the full board is a draw.
    Play(app, {{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 0}, {1, 2}, {2, 1}, {2, 0}});
    // After eight moves there is neither a win nor a draw; the status stays null until the ninth.
    EXPECT_EQ(Level(app)["gameStatus"], nullptr);
    Play(app, {{2, 2}});
    EXPECT_EQ(Level(app)["gameStatus"], "Draw");
    // Drops the sounds of play, so the later check covers the way to the win screen.
    Sounds(app);
    WaitForScreen(app, "WinScreen", 2.2);
    json win = State(app, "WinScreen");
    EXPECT_EQ(win["winText"], "Draw");
    EXPECT_FALSE(win["winColor"].get<bool>());
    EXPECT_TRUE(win["drawnTitle"].get<bool>());
    EXPECT_FALSE(win["winTitle"].get<bool>());
    EXPECT_FALSE(Has(Sounds(app), "win"));
}

TEST(TicTacToePassAndPlay, PauseHomeGoesBackToThreeByThreeAndDropsAPendingWinScreen) {
    AppHarness app;
    OpenGame(app);
    StartPassAndPlay(app, "7X7");
    // One move makes the count 1 and the turn O, so the zero and the X checked after going home
    // are real resets.
    Play(app, {{3, 3}});
    // The back key opens the pause panel, as the pause button does.
    app.Ok("back");
    EXPECT_TRUE(Shown(app, "pausePanel"));
    EXPECT_EQ(GameScreen(app), "Gameplay");
    // Closes the panel so that the pause button can open it again; going home is then tried from
    // there.
    app.Ok("tap", {{"target", "Pause.OnClose"}});
    EXPECT_FALSE(Shown(app, "pausePanel"));
    app.Ok("tap", {{"target", "Gameplay.OnPause"}});
    app.Ok("tap", {{"target", "Pause.OnHome"}});
    WaitForScreen(app, "Menu", 2);
    json level = Level(app);
    EXPECT_EQ(level["boardType"], "Three");
    EXPECT_EQ(level["gridIndex"], 0);
    EXPECT_EQ(level["totalMoves"], 0);
    EXPECT_EQ(level["PlayerInput"], "X");
    EXPECT_EQ(app.Ok("find", {{"target", "dropDownHandler/caption"}})["text"], "3X3");
    // This cell belongs to a 7X7 board but not to a 3X3 one, whose last cell is Box_2_2.
    EXPECT_FALSE(app.Ok("find", {{"target", "Box_3_3"}})["found"].get<bool>()) << "the board is gone";

    // The next game is 3 x 3; leaving it in the two seconds after a win never shows the win screen.
    app.Ok("tap", {{"target", "Menu.OnPassAndPlay"}});
    app.Ok("tap", {{"target", "PassNPlay.OnContinue"}});
    WaitForScreen(app, "Gameplay", 2);
    app.Ok("step", {{"frames", 2}});
    app.Ok("tap", {{"target", "Gameplay.CloseBoardInfo"}});
    EXPECT_EQ(Level(app)["cells"].size(), 3u);
    // X completes row 0, which starts the two seconds; the back key and home button follow without
    // any wait.
    Play(app, {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}});
    app.Ok("back");
    app.Ok("tap", {{"target", "Pause.OnHome"}});
    WaitForScreen(app, "Menu", 2);
    // Longer than the two seconds, so a change of screen still pending would show by now.
    app.Ok("advance", {{"seconds", 3}});
    EXPECT_EQ(GameScreen(app), "Menu");
    EXPECT_EQ(Level(app)["gameStatus"], nullptr);
}

TEST(TicTacToePassAndPlay, PlayAgainKeepsTheSizeAndStartsWithX) {
    AppHarness app;
    OpenGame(app);
    StartPassAndPlay(app, "5X5");
    // X on row 2, columns 1 to 4; three in a row is not yet a win.
    Play(app, {{2, 1}, {0, 0}, {2, 2}, {0, 1}, {2, 3}, {4, 4}});
    EXPECT_EQ(Level(app)["gameStatus"], nullptr);
    // The fourth mark in a row wins here, so a 5X5 board needs four and not a full row of five.
    Play(app, {{2, 4}});
    EXPECT_EQ(Level(app)["gameStatus"], " Player X Wins");
    // The line is thinner than the 0.5 used on the 3X3 board.
    EXPECT_FLOAT_EQ(State(app, "WinLineHandler")["startWidth"].get<float>(), 0.15f);
    WaitForScreen(app, "WinScreen", 2.2);
    EXPECT_EQ(State(app, "WinScreen")["winText"], "Player - 1 Wins");
    app.Ok("tap", {{"target", "WinScreen.PlayAgain"}});
    WaitForScreen(app, "Gameplay", 2);
    app.Ok("step", {{"frames", 2}});
    json level = Level(app);
    EXPECT_EQ(level["boardType"], "Five");
    EXPECT_EQ(level["totalMoves"], 0);
    EXPECT_EQ(level["PlayerInput"], "X");
    EXPECT_EQ(level["gameStatus"], nullptr);
    // Checked before the loop, which would otherwise pass over an empty board without testing
    // anything.
    ASSERT_EQ(level["cells"].size(), 5u);
    for (auto& row : level["cells"])
        for (auto& c : row) EXPECT_EQ(c, "");

    // Home from the win screen goes back to the menu and the next game is 3 x 3.
    app.Ok("tap", {{"target", "Gameplay.CloseBoardInfo"}});
    // O reaches only three in row 1 before X sets its fourth in row 0 on the seventh move.
    Play(app, {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {0, 3}});
    WaitForScreen(app, "WinScreen", 2.2);
    app.Ok("tap", {{"target", "WinScreen.OnBack"}});
    WaitForScreen(app, "Menu", 2);
    EXPECT_EQ(Level(app)["boardType"], "Three");
    EXPECT_EQ(Level(app)["gridIndex"], 0);
}

TEST(TicTacToePassAndPlay, UndoAfterTheVideoTakesMovesBack) {
    AppHarness app;
    OpenGame(app);
    // A video must be ready before undo is pressed, as the move is taken back only after it has
    // been watched.
    ReadyAds(app);
    StartPassAndPlay(app);
    Play(app, {{1, 1}});
    app.Ok("tap", {{"target", "Gameplay.OnUndoClicked"}});
    // Gives the video time to finish; the board is read only after that.
    app.Ok("advance", {{"seconds", 3}});
    json level = Level(app);
    EXPECT_EQ(level["cells"][1][1], "");
    EXPECT_EQ(level["PlayerInput"], "X");
    EXPECT_EQ(level["totalMoves"], 0);
    // The undo gave the turn back to X, so this tap sets X at 1,1 again.
    EXPECT_TRUE(TapCell(app, 1, 1)["ok"].get<bool>()) << "the cell takes a tap again";
    Play(app, {{0, 0}, {2, 2}});
    app.Ok("tap", {{"target", "Gameplay.OnUndoClicked"}});
    app.Ok("advance", {{"seconds", 3}});
    ReadyAds(app);  // the next video loads
    app.Ok("tap", {{"target", "Gameplay.OnUndoClicked"}});
    app.Ok("advance", {{"seconds", 3}});
    level = Level(app);
    // The moves were X 1,1, O 0,0 and X 2,2. Two undos remove the last two, newest first, which
    // leaves X in the middle and O to move.
    EXPECT_EQ(level["cells"], json::parse(R"([["","",""],["","X",""],["","",""]])"));
    EXPECT_EQ(level["PlayerInput"], "O");

    // A video closed early changes nothing.
    ReadyAds(app, false);
    app.Ok("tap", {{"target", "Gameplay.OnUndoClicked"}});
    app.Ok("advance", {{"seconds", 3}});
    // The count stays at the one move left by the undos above.
    EXPECT_EQ(Level(app)["totalMoves"], 1);
}

TEST(TicTacToePassAndPlay, UndoPressedWithNoVideoReadySaysSoAndWorksOnceOneHasLoaded) {
    AppHarness app;
    OpenGame(app);
    app.Ok("ads", {{"fill", false}, {"reward", true}, {"seconds", 1}});
    app.Ok("advance", {{"seconds", 6}});
    StartPassAndPlay(app);
    Play(app, {{1, 1}});
    app.Ok("tap", {{"target", "Gameplay.OnUndoClicked"}});
    app.Ok("step", {{"frames", 2}});
    json notice = app.Ok("state", {{"target", "Dialogbox"}})["state"];
    EXPECT_EQ(notice["title"], "Video Not Available");
    app.Ok("tap", {{"target", "Dialogbox.Ok"}});
    app.Ok("advance", {{"seconds", 1}});
    EXPECT_EQ(Level(app)["totalMoves"], 1);

    ReadyAds(app);
    app.Ok("tap", {{"target", "Gameplay.OnUndoClicked"}});
    app.Ok("advance", {{"seconds", 3}});
    EXPECT_EQ(Level(app)["totalMoves"], 0) << "the button is alive again once a video has loaded";
}

TEST(TicTacToePassAndPlay, PauseSoundSwitchFollowsAndStoresTheProfile) {
    AppHarness app;
    OpenGame(app);
    // Written before the pause panel opens, which has to show the stored value. The setting is the
    // text True or False and not a boolean.
    app.Ok("prefs.set", {{"key", "IsSoundEnabled"}, {"type", "string"}, {"value", "False"}});
    StartPassAndPlay(app);
    app.Ok("tap", {{"target", "Gameplay.OnPause"}});
    EXPECT_TRUE(Shown(app, "soundOff"));
    EXPECT_FALSE(Shown(app, "soundOn"));
    app.Ok("tap", {{"target", "Pause.ToggleSound"}});
    EXPECT_TRUE(Shown(app, "soundOn"));
    EXPECT_FALSE(Shown(app, "soundOff"));
    // The switch changes the stored setting at once, while the panel is still open.
    EXPECT_EQ(app.Ok("prefs.get", {{"key", "IsSoundEnabled"}})["value"], "True");
    app.Ok("tap", {{"target", "Pause.ToggleSound"}});
    EXPECT_EQ(app.Ok("prefs.get", {{"key", "IsSoundEnabled"}})["value"], "False");
}
