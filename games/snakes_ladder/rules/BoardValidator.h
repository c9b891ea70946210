#pragma once
#include <optional>
#include <string>

#include "games/snakes_ladder/rules/BoardData.h"

namespace Snakes_Ladder::Scripts::Rules {

// Checks an authored board: every effect starts on a square 1..99 and ends
// within 0..100, a square carries at most one effect, snakes and slides go
// down, ladders go up, snakeIds are 1..9, and no chain of effects loops.
// Returns the first fault as a message naming the board and the square.
std::optional<std::string> ValidateBoard(const Board& board);

// "board 3 \"classic-4\"": how messages name a board.
std::string BoardLabel(const Board& board);

}  // namespace Snakes_Ladder::Scripts::Rules
