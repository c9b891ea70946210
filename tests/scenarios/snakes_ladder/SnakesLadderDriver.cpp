/*
 * Shared steps for the Snakes & Ladders scenarios: getting from the first start into the game,
 * reading its state, and predicting and forcing rolls. Predictions feed the board the app reports
 * into the game's own rule code, so tests need no square numbers of their own. A typical match
 * reads Level once, plans with FastestRolls and SlowestRoll, and for each roll calls WaitForTurn
 * before tapping the die.
 */
#include "tests/scenarios/snakes_ladder/SnakesLadderDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "engine/scene/SceneManager.h"
#include "games/snakes_ladder/SnakesLadderScene.h"
#include "games/snakes_ladder/rules/BoardData.h"
#include "games/snakes_ladder/rules/EffectChain.h"

namespace snakes_ladder_testing {

namespace Rules = Snakes_Ladder::Scripts::Rules;

// The scene builder is registered before the tap that loads the scene by name. The welcome offer
// and the daily rewards must be closed in this order, as the game's button is tapped from the base
// menu behind them.
void OpenGame(AppHarness& app) {
    engine::SceneManager::Register("Snakes_Ladder", &BuildSnakesLadderScene);
    app.Ok("step", {{"frames", 2}});
    app.Ok("tap", {{"target", "BaseScreenManager.OnWelcomeOfferClose"}});
    // The first start promotes the daily rewards once; it is seen before the game opens.
    app.Ok("wait", {{"for", {{"screen", "Base:DailyRewards"}}}, {"timeout", 3}});
    app.Ok("back");
    app.Ok("wait", {{"for", {{"screen", "Base:BaseMenu"}}}, {"timeout", 3}});
    app.Ok("tap", {{"target", "BaseMenuController.OnSnakeLadderClicked"}});
    app.Ok("wait", {{"for", {{"scene", "Snakes_Ladder"}}}, {"timeout", 10}});
    WaitForScreen(app, "MainMenu", 5);
    app.Ok("step", {{"frames", 2}});
}

json Level(AppHarness& app) { return app.Ok("state", {{"target", "LevelManager"}})["state"]; }
json Seats(AppHarness& app) { return app.Ok("state", {{"target", "PlayerManager"}})["state"]; }

// Gives an empty string while the game's scene has no screen listed, so a comparison fails
// normally where a missing key would not.
std::string GameScreen(AppHarness& app) {
    json s = app.Ok("screens")["screens"];
    return s.contains("Snakes_Ladder") ? s["Snakes_Ladder"].get<std::string>() : "";
}

int Coins(AppHarness& app) { return app.Ok("state", {{"target", "PlayerData"}})["state"]["Coins"].get<int>(); }

void WaitForScreen(AppHarness& app, const std::string& screen, double timeout) {
    app.Ok("wait", {{"for", {{"screen", "Snakes_Ladder:" + screen}}}, {"timeout", timeout}});
}

void OpenModePanel(AppHarness& app, const std::string& type) {
    app.Ok("tap", {{"target", "MainMenu." + type + "ModeClicked"}});
}

void StartComputerMatch(AppHarness& app) {
    app.Ok("tap", {{"target", "ModeSelScreen.OnAIMode"}});
    WaitForScreen(app, "MultiplayerScreen", 2);
    WaitForScreen(app, "GamePlay", 15);
}

namespace {
Rules::Board BoardOf(const json& level) {
    std::vector<Rules::LadderData> ladders;
    std::vector<Rules::SnakeData> snakes;
    std::vector<Rules::SlideData> slides;
    for (auto& l : level["ladders"]) ladders.push_back({l[0].get<int>(), l[1].get<int>()});
    for (auto& s : level["snakes"]) snakes.push_back({s[0].get<int>(), s[1].get<int>(), 1});
    for (auto& s : level["slides"]) slides.push_back({s[0].get<int>(), s[1].get<int>()});
    return Rules::MakeBoard("played", 0, ladders, snakes, slides);
}
}  // namespace

int Landing(const json& level, int from, int roll) {
    // Square 100 needs an exact roll: from 98 a 2 finishes, while a 3 would make 101 and leaves
    // the token on 98.
    if (from + roll > 100) return from;
    return Rules::ResolveArrival(BoardOf(level), from + roll).restingSquare;
}

std::vector<int> FastestRolls(const json& level, int from) {
    // Breadth-first search over squares. For each square it keeps where it was first reached from
    // and by which roll; -1 marks a square not reached yet, and the start points to itself.
    std::vector<int> prevSquare(101, -1), prevRoll(101, 0);
    std::deque<int> queue{from};
    prevSquare[static_cast<size_t>(from)] = from;
    while (!queue.empty()) {
        int at = queue.front();
        queue.pop_front();
        for (int roll = 1; roll <= 6; ++roll) {
            int to = Landing(level, at, roll);
            // The first arrival used the fewest rolls, so later ones are ignored. This also drops
            // rolls that leave the token where it is.
            if (prevSquare[static_cast<size_t>(to)] != -1) continue;
            prevSquare[static_cast<size_t>(to)] = at;
            prevRoll[static_cast<size_t>(to)] = roll;
            queue.push_back(to);
        }
    }
    std::vector<int> rolls;
    // Follows the links back from 100 and inserts each roll at the front, which puts them in
    // playing order. Square 100 must be reachable from the start.
    for (int at = 100; at != from; at = prevSquare[static_cast<size_t>(at)]) rolls.insert(rolls.begin(), prevRoll[static_cast<size_t>(at)]);
    return rolls;
}

int SlowestRoll(const json& level, int from) {
    // 101 lies above every square, so the first roll that does not finish is taken, and ties keep
    // the smaller roll. From 99 a 1 would win and is skipped, so the answer is 2, which overshoots
    // and stays on 99.
    int best = 1, bestAt = 101;
    for (int roll = 1; roll <= 6; ++roll) {
        int to = Landing(level, from, roll);
        if (to != 100 && to < bestAt) best = roll, bestAt = to;
    }
    return best;
}

void WaitForTurn(AppHarness& app, int seat, double timeout) {
    // Counts 60 frames to the second, so the default 20 s allows 1200 single steps.
    const int frames = static_cast<int>(timeout * 60);
    for (int i = 0; i < frames; ++i) {
        json pm = Seats(app);
        // The turn count is an index into the active seats, not a seat number: with seats 0 and 2
        // active, index 1 means seat 2.
        auto active = pm["activePlayers"];
        int turn = pm["playerTurnCount"].get<int>();
        bool moving = false;
        for (auto& s : pm["seats"]) moving |= s["isMoveAllowed"].get<bool>();
        if (!moving && turn < static_cast<int>(active.size()) && active[static_cast<size_t>(turn)] == seat) {
            json die = app.Ok("state", {{"target", "Dice"}})["state"];
            if (die["seat"] == seat && die["isDiceTurn"].get<bool>()) return;
        }
        app.Ok("step");
    }
    FAIL() << "seat " << seat << " never got its turn: " << Seats(app).dump();
}

// Returns right after the tap, with the token's walk still to come; callers follow it with
// WaitForTurn or a wait for a screen. The number is queued first because the tap draws it.
void Roll(AppHarness& app, int number) {
    app.Ok("random.queue", {{"ints", {number}}});
    app.Ok("tap", {{"target", "Dice.OnDiceClicked"}});
}

}  // namespace snakes_ladder_testing
