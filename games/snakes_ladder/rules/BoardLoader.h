#pragma once
#include <filesystem>
#include <string>

#include "games/dice_race/Result.h"
#include "games/snakes_ladder/rules/BoardData.h"

namespace Snakes_Ladder::Scripts::Rules {

// One JSON file per board set (assets/snakes_ladder/boards/<set>.json):
//   { "gameType": 0,
//     "boards": [ { "name": "classic-1",
//                   "ladders": [[from, to], ...],
//                   "snakes":  [[from, to, snakeId], ...],
//                   "slides":  [[from, to], ...] }, ... ] }
// A board's index is its place in "boards". Every board is checked
// (ValidateBoard); the first fault refuses the whole file.

// "classic.json", "adder.json", "plt.json"; empty for an unknown game type.
std::string BoardSetFileName(int gameType);

// The board set file of a game type under an assets root.
std::filesystem::path BoardSetPath(const std::filesystem::path& assetsRoot, int gameType);

// `source` names the text in error messages (usually its file name).
DiceRace::Result<BoardSet> ParseBoardSet(const std::string& jsonText, const std::string& source);

DiceRace::Result<BoardSet> LoadBoardSet(const std::filesystem::path& file);

// The set of one game type; refused unless the file declares that game type.
DiceRace::Result<BoardSet> LoadBoardSetFor(const std::filesystem::path& assetsRoot, int gameType);

}  // namespace Snakes_Ladder::Scripts::Rules
