#include "tests/scenarios/tic_tac_toe/TicTacToeDriver.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "games/tic_tac_toe/TicTacToeScene.h"

namespace tic_tac_toe_testing {

void OpenGame(AppHarness& app) {
    // The name registered here is the one the scene wait below looks for, so it has to be in place
    // before the menu button is tapped.
    engine::SceneManager::Register("TicTacToe", &BuildTicTacToeScene);
    app.Ok("step", {{"frames", 2}});
    app.Ok("tap", {{"target", "BaseScreenManager.OnWelcomeOfferClose"}});
    // The first start promotes the daily rewards once; it is seen before the game opens.
    app.Ok("wait", {{"for", {{"screen", "Base:DailyRewards"}}}, {"timeout", 3}});
    app.Ok("back");
    app.Ok("wait", {{"for", {{"screen", "Base:BaseMenu"}}}, {"timeout", 3}});
    app.Ok("tap", {{"target", "BaseMenuController.OnTicTacToeClicked"}});
    app.Ok("wait", {{"for", {{"scene", "TicTacToe"}}}, {"timeout", 10}});
    WaitForScreen(app, "Menu", 5);
    app.Ok("step", {{"frames", 2}});
}

json State(AppHarness& app, const std::string& component) { return app.Ok("state", {{"target", component}})["state"]; }
json Statistics(AppHarness& app) { return app.Ok("state", {{"target", "StatisticsScreen"}})["state"]["statistics"]["TicTacToe"]; }
json Level(AppHarness& app) { return State(app, "LevelManager"); }

// Gives an empty string while the screens reply has no TicTacToe entry.
std::string GameScreen(AppHarness& app) {
    json s = app.Ok("screens")["screens"];
    return s.contains("TicTacToe") ? s["TicTacToe"].get<std::string>() : "";
}

void WaitForScreen(AppHarness& app, const std::string& screen, double timeout) {
    app.Ok("wait", {{"for", {{"screen", "TicTacToe:" + screen}}}, {"timeout", timeout}});
}

namespace {
// "3X3" sends no select and so relies on the dropdown already standing there.
void PickSize(AppHarness& app, const std::string& size) {
    if (size != "3X3") app.Ok("select", {{"target", "dropDownHandler"}, {"option", size}});
}
void CloseRulesCard(AppHarness& app) {
    WaitForScreen(app, "Gameplay", 2);
    app.Ok("step", {{"frames", 2}});
    app.Ok("tap", {{"target", "Gameplay.CloseBoardInfo"}});
}
}  // namespace

void StartPassAndPlay(AppHarness& app, const std::string& size) {
    PickSize(app, size);
    app.Ok("tap", {{"target", "Menu.OnPassAndPlay"}});
    app.Ok("tap", {{"target", "PassNPlay.OnContinue"}});
    CloseRulesCard(app);
}

void StartVsComputer(AppHarness& app, const std::string& level, const std::string& size) {
    PickSize(app, size);
    app.Ok("tap", {{"target", "Menu.OnVsComputer"}});
    app.Ok("tap", {{"target", "VsComputer.OnLevel:" + level}});
    CloseRulesCard(app);
}

// Uses Do and returns the reply, so a refused tap reaches the test as ok = false, for instance
// while the computer is thinking.
json TapCell(AppHarness& app, int r, int c) {
    return app.Do("tap", {{"target", "Box_" + std::to_string(r) + "_" + std::to_string(c)}});
}

// An empty cell reads as "", a taken one as "X" or "O".
std::string Cell(AppHarness& app, int r, int c) {
    return Level(app)["cells"][static_cast<size_t>(r)][static_cast<size_t>(c)].get<std::string>();
}

bool Shown(AppHarness& app, const std::string& target) {
    json f = app.Ok("find", {{"target", target}});
    // A missing object counts as not shown, and its active field is not read.
    return f["found"].get<bool>() && f["active"].get<bool>();
}
std::string Sprite(AppHarness& app, const std::string& target) { return app.Ok("find", {{"target", target}})["sprite"].get<std::string>(); }
std::string TextOf(AppHarness& app, const std::string& target) { return app.Ok("find", {{"target", target}})["text"].get<std::string>(); }

void ReadyAds(AppHarness& app, bool reward) {
    app.Ok("ads", {{"fill", true}, {"reward", reward}, {"seconds", 1}});
    app.Ok("advance", {{"seconds", 6}});
}

std::vector<std::string> Sounds(AppHarness& app) { return app.Ok("sounds.take")["sounds"].get<std::vector<std::string>>(); }

}  // namespace tic_tac_toe_testing
