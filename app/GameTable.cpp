#include "app/GameTable.h"

#include <iterator>

#include "engine/scene/SceneManager.h"
#include "games/snakes_ladder/SnakesLadderScene.h"
#include "games/sudoku/SudokuScene.h"
#include "games/tic_tac_toe/TicTacToeScene.h"
#include "games/wickora/WickoraScene.h"
#include "games/ludo/LudoScene.h"
#include "shell/BaseScene.h"
#include "shell/GameTable.h"

namespace parlor {

namespace {
using Project::Scripts::Base::GameEntry;

// One entry per game, in the order of the menu's tiles; a new game adds its entry and its folder.
constexpr GameEntry kGames[] = {
    {"Snakes_Ladder", "snakeLadderButton", "Snakes & Ladders", "BaseMenuController.OnSnakeLadderClicked", "Snake&Ladder", false, 0x43A047,
     "snake/3", "Snakes_Ladder", &BuildSnakesLadderScene},
    {"Wickora", "wickoraButton", "Wickora", "BaseMenuController.OnWickoraClicked", "Wickora", false, 0x1E88E5, "Crick_Dice_Default/6",
     "Wickora", &BuildWickoraScene},
    {"Ludo", "ludoButton", "Ludo", "BaseMenuController.OnLudoClicked", "Ludo", true, 0xE53935, "ludo/pawn/red", "Ludo", &BuildLudoScene},
    {"TicTacToe", "ticTacToeButton", "Tic-Tac-Toe", "BaseMenuController.OnTicTacToeClicked", "TicTacToe", false, 0x8E24AA, "ttt/x",
     "TicTacToe", &BuildTicTacToeScene},
    {"Sudoku", "sudokuButton", "Sudoku", "BaseMenuController.OnSudokuClicked", "Sudoku", false, 0xE65100, "icon/hint", "Sudoku",
     &BuildSudokuScene},
};

struct SceneEntry {
    const char* name;
    void (*build)();
};

// Scenes that are not games: the persistent base, and sandboxes reached with --scene.
constexpr SceneEntry kExtraScenes[] = {
    {"Base", &Project::Scripts::Base::BuildBaseScene},
    {"Jigsaw", &BuildJigsawScene},
};
}  // namespace

void RegisterScenes() {
    for (auto& e : kExtraScenes) engine::SceneManager::Register(e.name, e.build);
    for (auto& g : kGames)
        if (g.build) engine::SceneManager::Register(g.scene, g.build);
    Project::Scripts::Base::GameTable::Install(kGames);
}

}  // namespace parlor
