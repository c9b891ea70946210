#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/AppHarness.h"

namespace wickora_testing {

using nlohmann::json;
using parlor::testing::AppHarness;

// Walks a fresh app from its first start into the cricket game's menu.
void OpenGame(AppHarness& app);

json Level(AppHarness& app);
// The game's stored statistics, as the statistics screen reads them.
json Statistics(AppHarness& app);
json Players(AppHarness& app);
json Token(AppHarness& app, int token);
std::string GameScreen(AppHarness& app);
int Coins(AppHarness& app);
void WaitForScreen(AppHarness& app, const std::string& screen, double timeout = 15);
void Tap(AppHarness& app, const std::string& target);
std::string TextOf(AppHarness& app, const std::string& target);
std::vector<std::string> Sounds(AppHarness& app);

// From the menu: the board (100 or 200), then pass-and-play straight into the match.
void StartPassAndPlay(AppHarness& app, int runs);
// From the menu: the board, then an online match at the first stake through the search.
void StartOnline(AppHarness& app, int runs);

// Steps until `token`'s dice may be rolled and nothing moves.
void WaitForTurn(AppHarness& app, int token, double timeout = 30);
// Steps until the roll under way has settled: no token moves and some dice may be rolled, or the match is over.
void WaitForRest(AppHarness& app, double timeout = 30);
// Forces the next dice face and taps the dice of the player whose turn it is.
void Roll(AppHarness& app, int face);

// The fewest rolls that carry a token from `from` exactly to `to` on a board, never through a
// dismissal; each roll is a face 1..6.
std::vector<int> SafeRolls(int runs, int from, int to);
// Rolls `faces` for the player whose turn it is, letting every roll settle; the other player (when
// `otherFace` is set) rolls that face in between.
void PlayRolls(AppHarness& app, int token, const std::vector<int>& faces, int otherFace);

}  // namespace wickora_testing
