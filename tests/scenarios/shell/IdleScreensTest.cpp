#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "tests/support/AppHarness.h"

using parlor::testing::AppHarness;

namespace {

struct IdleScreen {
    const char* name;
    std::vector<const char*> taps;  // the buttons that open it, in turn; none for the main menu
    const char* scene;
    bool clock = false;  // shows a running clock, which must still be woken each second
};

class IdleScreens : public ::testing::TestWithParam<IdleScreen> {};

}  // namespace

// A screen that waits for a tap lets the window loop sleep: once its entrance is over nothing
// asks for the next frame (keys, taps and the back key are input, which wakes the loop).
TEST_P(IdleScreens, AWaitingScreenAsksForNoFrame) {
    const IdleScreen& s = GetParam();
    AppHarness app;
    app.PastFirstStart();
    for (const char* tap : s.taps) {
        app.Ok("tap", {{"target", tap}});
        app.Ok("wait", {{"for", {{"scene", s.scene}}}, {"timeout", 10}});
    }
    app.Ok("advance", {{"seconds", 5}});
    const double next = engine::Engine::SecondsUntilNextStep();
    EXPECT_GT(next, engine::Engine::kFixedStep) << s.name << " keeps the loop stepping every frame";
    if (s.clock) {
        EXPECT_LE(next, 1.01) << "the clock's next second must wake the loop";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, IdleScreens,
                         ::testing::Values(IdleScreen{"MainMenu", {}, "Base"},
                                           IdleScreen{"SnakesLadderMenu", {"BaseMenuController.OnSnakeLadderClicked"}, "Snakes_Ladder"},
                                           IdleScreen{"WickoraMenu", {"BaseMenuController.OnWickoraClicked"}, "Wickora"},
                                           IdleScreen{"TicTacToeMenu", {"BaseMenuController.OnTicTacToeClicked"}, "TicTacToe"},
                                           IdleScreen{"TicTacToeBoard", {"BaseMenuController.OnTicTacToeClicked", "Menu.OnPassAndPlay", "PassNPlay.OnContinue"}, "TicTacToe"},
                                           IdleScreen{"SudokuGame", {"BaseMenuController.OnSudokuClicked"}, "Sudoku", true}),
                         [](const ::testing::TestParamInfo<IdleScreen>& i) { return std::string(i.param.name); });
