#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/AppHarness.h"

// Drives an online Ludo match the way a player meets it, on the room server the app embeds.
namespace ludo_match_testing {

using nlohmann::json;
using parlor::testing::AppHarness;

// Opens the Ludo menu; returns the log lines of the way there.
std::vector<std::string> OpenLudo(AppHarness& app);
// Starts a random match of `type` (0 two players, 1 four players) in `mode` against bots.
// `botDice` becomes the start of the room's bot script and `firstPlayer` its "fp";
// `forced` is the local dice's draw in [2, 7] that places the one forced six.
void StartBotMatch(AppHarness& app, int type, int mode, const std::vector<int>& botDice, int firstPlayer, int forced);
json Match(AppHarness& app);
// Waits until the local player may roll (or the match is over); false at the timeout.
bool WaitForMyRoll(AppHarness& app, double timeout);
// Rolls the local dice showing `face` (the forced six aside).
void Roll(AppHarness& app, int face);
int Coins(AppHarness& app);
// Seat by id, pawns as [position, ...].
std::vector<int> Positions(const json& match, int seat);
bool HasLog(AppHarness& app, const std::string& text, std::vector<std::string>* lines = nullptr);

}  // namespace ludo_match_testing

namespace ludo_match_testing {
// The port of the room server the app started inside itself (from its start-up log line).
int EmbeddedServerPort(const std::vector<std::string>& logLines);
// Plays the local player's turns by the fastest way home, one pawn after another, until the
// match ends or `maxTurns` have passed; the bots are expected to roll from their script.
void PlayToTheEnd(AppHarness& app, int maxTurns);
}  // namespace ludo_match_testing
