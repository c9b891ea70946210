#pragma once
#include <string>

#include "games/ludo/rules/LudoBoard.h"

namespace LudoRules {

// The board of `assets_dir`/ludo/board.json, read once per folder; null and the reason
// when it cannot be read or is not a sound board (tried again on the next call).
const BoardData* AppBoard(std::string& error);
// AppBoard for code that runs only once the menu has checked it: throws when it is broken.
const BoardData& StandardBoard();
// The menu's check before a match is sought: false after logging the reason and telling the player.
bool BoardReadyOrTell();

}  // namespace LudoRules
