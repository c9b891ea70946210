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
// `firstPlayer` becomes the room's "fp"; `forced` is the referee's draw in [2, 7] that places the
// local player's one forced six. The app's embedded referee draws every face from the app's
// generator, so a face queued before a roll is the face that roll shows.
void StartBotMatch(AppHarness& app, int type, int mode, int firstPlayer, int forced);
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
