#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "games/dice_race/Result.h"
#include "games/wickora/rules/BoardData.h"

namespace Wickora::Scripts::Rules {

// One JSON file per board (assets/wickora/boards/grid100.json, grid200.json):
//   { "name": "grid100", "gameType": 0, "lastCell": 100, "cellSize": 96, "contentHeight": 1248,
//     "cells": [[x, y], ...],            // cells 1..lastCell in run order
//     "events": [ {"cell": 4, "isOut": true},
//                 {"cell": 7, "extraRuns": true, "runs": 9},
//                 {"cell": 100} ] }       // animIndex is the cell's number unless given
// The first fault refuses the whole file with a message naming the file and the cell.

std::string BoardFileName(int gameType);
std::filesystem::path BoardPath(const std::filesystem::path& assetsRoot, int gameType);

DiceRace::Result<Board> ParseBoard(const std::string& jsonText, const std::string& source);
DiceRace::Result<Board> LoadBoard(const std::filesystem::path& file);
// The board of a game type; refused unless the file declares that type and its last cell.
DiceRace::Result<Board> LoadBoardFor(const std::filesystem::path& assetsRoot, int gameType);

// The checks a board passes before it is played: cells inside the content and apart from each
// other, a track whose steps are at most two cells long, and every event sensible: an extra-runs
// destination beyond its cell and on the board, the event table's dismissals out and its fours,
// sixes, byes and overthrows carrying the token 4, 6 or 1 to 2 cells on, and nothing on the last cell.
std::optional<std::string> ValidateBoard(const Board& board);

}  // namespace Wickora::Scripts::Rules
