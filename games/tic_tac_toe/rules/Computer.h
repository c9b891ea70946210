#pragma once
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "games/tic_tac_toe/rules/Match.h"

namespace Tic_Tac_Toe::Scripts::Rules {

// How well the computer plays.
enum class Level { Easy, Medium, Hard };
const char* LevelName(Level level);
std::optional<Level> LevelNamed(std::string_view name);

// A uniform integer in [min, maxExclusive); the live game passes the shared generator.
using Draw = std::function<int(int min, int maxExclusive)>;

// Easy blocks an immediate threat one time in this many; Medium plays Easy's move one time in this many.
inline constexpr int kEasyBlocksOneIn = 3;
inline constexpr int kMediumEasyOneIn = 3;

// The free cells where `mark` would complete a line with its next mark.
std::vector<Cell> WinningCells(const Match& match, char mark);

// Hard: on 3 x 3 the best move of a full game-tree search (the quickest win, else a draw);
// on larger boards the threat search of ThreatSearchMove: a line, a block, a forced win of its
// own, else the best-worth move that leaves the player no forced win.
std::optional<Cell> HardMove(const Match& match);
// Easy: one draw over the free cells picks the move; with an immediate threat on the board
// a second draw blocks it one time in kEasyBlocksOneIn.
std::optional<Cell> EasyMove(const Match& match, const Draw& draw);
// The move for the side to move at `level`; none once the game is over or the board is full.
// Medium draws once first: Easy's move one time in kMediumEasyOneIn, else Hard's.
std::optional<Cell> ChooseMove(const Match& match, Level level, const Draw& draw);

}  // namespace Tic_Tac_Toe::Scripts::Rules
