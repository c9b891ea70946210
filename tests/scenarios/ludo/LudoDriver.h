#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/AppHarness.h"

namespace ludo_testing {

using nlohmann::json;
using parlor::testing::AppHarness;

// Options for an app on its own embedded room server (settings outlive a session in one process, so it is said).
AppHarness::Options Embedded();

// Walks a fresh app from its first start into the Ludo menu.
void OpenLudo(AppHarness& app);
// The room manager's state, with the match state under "GameManager".
json Rooms(AppHarness& app);
json Match(AppHarness& app);
std::string LudoScreen(AppHarness& app);
// From the Ludo menu: entry 0, 1 or 2, then the configuration's play button.
void Configure(AppHarness& app, int entry);
// Steps frames until `done` holds, at most `seconds` of game time; false when it never does.
bool StepUntil(AppHarness& app, const std::function<bool()>& done, double seconds);

}  // namespace ludo_testing
