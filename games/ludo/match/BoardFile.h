#pragma once
#include "games/ludo/rules/LudoBoard.h"

namespace LudoRules {

// The board shipped in assets/ludo/board.json, read once.
const BoardData& StandardBoard();

}  // namespace LudoRules
