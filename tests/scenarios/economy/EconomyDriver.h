/*
 * Gives the economy scenarios short calls over AppHarness::Ok, which sends a named command with
 * JSON arguments and returns a JSON reply. A test builds an AppHarness, calls PastFirstStart once,
 * then uses Open and Answer to act and the small readers to check.
 */
#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/AppHarness.h"

namespace economy_testing {

using nlohmann::json;
using parlor::testing::AppHarness;

// Past the first start's welcome panel and daily-rewards promotion, back on the menu.
inline void PastFirstStart(AppHarness& app) {
    // Valid only on a fresh install's first launch, where the welcome panel exists. Leaving with
    // "back" claims no reward, so the balance stays at 2500.
    app.Ok("step", {{"frames", 2}});
    app.Ok("tap", {{"target", "BaseScreenManager.OnWelcomeOfferClose"}});
    app.Ok("wait", {{"for", {{"screen", "Base:DailyRewards"}}}, {"timeout", 3}});
    app.Ok("back");
    app.Ok("wait", {{"for", {{"screen", "Base:BaseMenu"}}}, {"timeout", 2}});
}

inline std::string BaseScreen(AppHarness& app) { return app.Ok("screens")["screens"]["Base"].get<std::string>(); }
inline json State(AppHarness& app, const std::string& component) { return app.Ok("state", {{"target", component}})["state"]; }
inline int Coins(AppHarness& app) { return State(app, "PlayerData")["Coins"].get<int>(); }
inline json Dialog(AppHarness& app) { return app.Ok("dialog"); }
// A key that was never stored yields null; otherwise the value keeps its stored type, number or
// string.
inline json Pref(AppHarness& app, const std::string& key) { return app.Ok("prefs.get", {{"key", key}})["value"]; }

// Reaches screens of the Base scene only.
inline void Open(AppHarness& app, const std::string& handler, const std::string& screen) {
    app.Ok("tap", {{"target", handler}});
    app.Ok("wait", {{"for", {{"screen", "Base:" + screen}}}, {"timeout", 2}});
    app.Ok("step", {{"frames", 2}});
}

// Answers the shell dialog box with one of its captions.
inline void Answer(AppHarness& app, const std::string& caption) { app.Ok("tap", {{"target", "dialogBox/text:" + caption}}); }

}  // namespace economy_testing
