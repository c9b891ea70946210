#include "tests/scenarios/wickora/WickoraDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>

#include "games/dice_race/Match.h"
#include "games/wickora/rules/BoardLoader.h"
#include "games/wickora/rules/Landing.h"
#include "games/wickora/rules/MatchTypes.h"

namespace wickora_testing {

void OpenGame(AppHarness& app) {
    app.PastFirstStart();
    app.Ok("tap", {{"target", "BaseMenuController.OnWickoraClicked"}});
    app.Ok("wait", {{"for", {{"scene", "Wickora"}}}, {"timeout", 10}});
    WaitForScreen(app, "MainMenu", 5);
    app.Ok("step", {{"frames", 2}});
}

json Statistics(AppHarness& app) { return app.Ok("state", {{"target", "StatisticsScreen"}})["state"]["statistics"]["Wickora"]; }
json Level(AppHarness& app) { return app.Ok("state", {{"target", "LevelManager"}})["state"]; }
json Players(AppHarness& app) { return app.Ok("state", {{"target", "PlayerManager"}})["state"]; }

json Token(AppHarness& app, int token) {
    const json pm = Players(app);
    for (auto& t : pm["tokens"])
        if (t["token"] == token) return t;
    return nullptr;
}

std::string GameScreen(AppHarness& app) {
    json s = app.Ok("screens")["screens"];
    // An empty string means that the Wickora scene has no entry among the screens.
    return s.contains("Wickora") ? s["Wickora"].get<std::string>() : "";
}

int Coins(AppHarness& app) { return app.Ok("state", {{"target", "PlayerData"}})["state"]["Coins"].get<int>(); }

void WaitForScreen(AppHarness& app, const std::string& screen, double timeout) {
    app.Ok("wait", {{"for", {{"screen", "Wickora:" + screen}}}, {"timeout", timeout}});
}

void Tap(AppHarness& app, const std::string& target) { app.Ok("tap", {{"target", target}}); }

std::string TextOf(AppHarness& app, const std::string& target) { return app.Ok("find", {{"target", target}})["text"].get<std::string>(); }

std::vector<std::string> Sounds(AppHarness& app) {
    std::vector<std::string> out;
    const json taken = app.Ok("sounds.take");
    for (auto& s : taken["sounds"]) out.push_back(s.get<std::string>());
    return out;
}

void StartPassAndPlay(AppHarness& app, int runs) {
    Tap(app, runs == 200 ? "MainMenu.OnCrick200" : "MainMenu.OnCrick100");
    WaitForScreen(app, "Selection", 2);
    Tap(app, "Selection.OnPassNPlay");
    Tap(app, "Selection.OnStart");
    WaitForScreen(app, "GamePlay", 2);
    app.Ok("step", {{"frames", 2}});
}

// No mode is tapped because the selection screen opens in online mode. The 15 s for the match
// cover the search, which takes about 10 s.
void StartOnline(AppHarness& app, int runs) {
    Tap(app, runs == 200 ? "MainMenu.OnCrick200" : "MainMenu.OnCrick100");
    WaitForScreen(app, "Selection", 2);
    Tap(app, "Selection.OnStart");
    WaitForScreen(app, "MultiplayerScreen", 2);
    WaitForScreen(app, "GamePlay", 15);
    app.Ok("step", {{"frames", 2}});
}

namespace {
// True when no token may move. dicePlayer is written only if some token has the dice, so callers
// preset it to -1 to tell "nobody" apart; it may have been written even when the result is false.
bool AtRest(const json& pm, int* dicePlayer) {
    for (auto& t : pm["tokens"]) {
        if (t["isMoveAllowed"].get<bool>()) return false;
        if (t["isDiceTurn"].get<bool>() && dicePlayer) *dicePlayer = t["token"].get<int>();
    }
    return true;
}
}  // namespace

void WaitForTurn(AppHarness& app, int token, double timeout) {
    // The timeout is counted in frames at 60 a second, so the default 30 allows 1800 steps. FAIL
    // ends this function but not the calling test, which goes on after a timeout.
    const int frames = static_cast<int>(timeout * 60);
    for (int i = 0; i < frames; ++i) {
        json pm = Players(app);
        int dice = -1;
        if (AtRest(pm, &dice) && dice == token && !pm["scrolling"].get<bool>()) return;
        app.Ok("step");
    }
    FAIL() << "token " << token << " never got its turn: " << Players(app).dump();
}

void WaitForRest(AppHarness& app, double timeout) {
    const int frames = static_cast<int>(timeout * 60);
    for (int i = 0; i < frames; ++i) {
        json pm = Players(app);
        int dice = -1;
        // A finished match may leave nobody with the dice, so this is checked before the dice. A
        // player who already holds the dice also ends the wait, even if the roll has not begun.
        if (!pm["running"].get<bool>()) return;
        if (AtRest(pm, &dice) && dice >= 0) return;
        app.Ok("step");
    }
    FAIL() << "the roll never settled: " << Players(app).dump();
}

void Roll(AppHarness& app, int face) {
    // The face must be queued before the tap, since the tap starts the roll that uses it.
    app.Ok("random.queue", {{"ints", {face}}});
    Tap(app, "Dice.OnDiceClicked");
}

// A breadth-first search over resting squares, so the first route to reach a square has the fewest
// rolls. On a plain track from 0 to 8, square 2 is reached with a 2 and square 8 from there with a
// 6, giving {2, 6}. The result is empty when the board fails to load, when no route exists and
// when from equals to.
std::vector<int> SafeRolls(int runs, int from, int to) {
    namespace R = Wickora::Scripts::Rules;
    const char* assets = std::getenv("PARLOR_TEST_ASSETS");
    auto board = R::LoadBoardFor(assets ? assets : "assets", runs == 200 ? R::kGrid200 : R::kGrid100);
    EXPECT_TRUE(board) << board.error();
    if (!board) return {};
    const DiceRace::Track track = R::TrackOf(*board);
    // -1 in prev marks a square not reached yet. The start points to itself so that it counts as
    // reached.
    std::vector<int> prev(static_cast<size_t>(track.positionCount()), -1), roll(prev.size(), 0);
    std::deque<int> queue{from};
    prev[static_cast<size_t>(from)] = from;
    while (!queue.empty()) {
        const int at = queue.front();
        queue.pop_front();
        for (int face = 1; face <= 6 && at + face <= track.last(); ++face) {
            const DiceRace::EffectChain chain = DiceRace::ResolveEffects(track, at + face);
            bool out = false;
            // One landing can set off several moves, and a single one that sends the token home
            // rules the face out.
            for (auto& m : chain.moves) out |= m.effect && m.effect->sendsHome;
            const int land = chain.restingSquare;
            if (out || prev[static_cast<size_t>(land)] != -1) continue;
            prev[static_cast<size_t>(land)] = at;
            roll[static_cast<size_t>(land)] = face;
            queue.push_back(land);
        }
    }
    std::vector<int> faces;
    if (prev[static_cast<size_t>(to)] == -1) return faces;
    for (int at = to; at != from; at = prev[static_cast<size_t>(at)]) faces.insert(faces.begin(), roll[static_cast<size_t>(at)]);
    return faces;
}

void PlayRolls(AppHarness& app, int token, const std::vector<int>& faces, int otherFace) {
    for (size_t i = 0; i < faces.size(); ++i) {
        WaitForTurn(app, token);
        Roll(app, faces[i]);
        WaitForRest(app);
        // After the last face the other player's turn is left unplayed for the caller. With faces
        // {2, 6} and otherFace 4 the rolls are 2, 4, 6.
        if (!Players(app)["running"].get<bool>() || otherFace <= 0 || i + 1 == faces.size()) continue;
        // The computer ignores the tap and rolls the queued face by itself.
        WaitForTurn(app, 1 - token);
        Roll(app, otherFace);
    }
}

}  // namespace wickora_testing
