#include "tests/scenarios/ludo/LudoMatchDriver.h"

#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "games/ludo/rooms/GameManager.h"

namespace ludo_match_testing {

std::vector<std::string> OpenLudo(AppHarness& app) {
    // The online match state lives for the app's run; the process-wide reset does not reach it yet.
    GameManager::ResetForNewSession();
    engine::Random::ClearQueue();  // a forced six leaves the face queued for it unused
    app.Ok("step", {{"frames", 2}});
    app.Ok("tap", {{"target", "BaseScreenManager.OnWelcomeOfferClose"}});
    app.Ok("wait", {{"for", {{"screen", "Base:DailyRewards"}}}, {"timeout", 3}});
    app.Ok("back");
    app.Ok("wait", {{"for", {{"screen", "Base:BaseMenu"}}}, {"timeout", 3}});
    app.Ok("tap", {{"target", "BaseMenuController.OnLudoClicked"}});
    app.Ok("wait", {{"for", {{"scene", "Ludo"}}}, {"timeout", 10}});
    app.Ok("wait", {{"for", {{"screen", "Ludo:MainMenu"}}}, {"timeout", 5}});
    app.Ok("step", {{"frames", 2}});
    std::vector<std::string> lines;
    const json taken = app.Ok("log.take")["lines"];
    for (auto& l : taken) lines.push_back(l["text"].get<std::string>());
    return lines;
}

// The first line with the mark wins, and stoi stops at the first character after the digits. 0
// means that no line had it.
int EmbeddedServerPort(const std::vector<std::string>& lines) {
    const std::string mark = "Embedded room server on 127.0.0.1:";
    for (const auto& l : lines)
        if (auto at = l.find(mark); at != std::string::npos) return std::stoi(l.substr(at + mark.size()));
    return 0;
}

void PlayToTheEnd(AppHarness& app, int maxTurns) {
    int sixes = 0, lastSerial = -1;
    // Counts rolls, not turns: a maxTurns of 40 allows 160 passes, which leaves room for the extra
    // rolls within a turn.
    for (int turn = 0; turn < maxTurns * 4; ++turn) {
        if (!WaitForMyRoll(app, 60)) return;
        json m = Match(app);
        // A new serial means a new turn; within one turn the count of sixes must go on.
        if (m["turnSerial"].get<int>() != lastSerial) sixes = 0;
        lastSerial = m["turnSerial"].get<int>();
        std::vector<int> mine = Positions(m, m["myIndex"].get<int>());
        int target = -1;
        for (int i = 0; i < 4 && target < 0; ++i)
            if (mine[static_cast<std::size_t>(i)] != 56) target = i;
        if (target < 0) return;
        int pos = mine[static_cast<std::size_t>(target)];
        // A six leaves the yard; after that it is the largest step that does not pass 56, so 4
        // from square 52.
        int face = pos < 0 ? 6 : std::min(6, 56 - pos);
        // A third six would end the turn without a move, so 5 is rolled instead, or 1 if the pawn
        // is in the yard. Starting in the yard, the faces 6, 6, 5 put the pawn on 0, 6 and 11.
        if (face == 6 && sixes == 2) face = pos < 0 ? 1 : 5;
        sixes = face == 6 ? sixes + 1 : 0;
        Roll(app, face);
        app.Ok("advance", {{"seconds", 0.8}});
        // Several pawns may move: tap the one on its way.
        std::string pawn = "myPawn" + std::to_string(target);
        if (app.Ok("find", {{"target", pawn + "/highlight"}})["active"].get<bool>()) {
            json hit = app.Do("tap", {{"target", pawn + "/LudoPawnController.MakeMove"}});
            (void)hit;
        }
        app.Ok("advance", {{"seconds", 0.2}});
    }
}

void StartBotMatch(AppHarness& app, int type, int mode, int firstPlayer, int forced) {
    app.Ok("tap", {{"target", "InitMenuScript.ShowGameConfiguration:" + std::to_string(type)}});
    app.Ok("tap", {{"target", "GameConfigrationController.ChangeGameMode:" + std::to_string(mode)}});
    // The room's creator draws the first player.
    app.Ok("random.queue", {{"ints", {firstPlayer}}});
    app.Ok("tap", {{"target", "GameConfigrationController.startGame"}});
    int required = type == 0 ? 2 : 4;
    for (int i = 0; i < 200; ++i) {
        json gm = app.Ok("state", {{"target", "OnlineRoomManager"}})["state"]["GameManager"];
        if (gm["currentPlayersCount"].get<int>() >= required) break;
        app.Ok("advance", {{"seconds", 0.1}});
    }
    // The referee draws where the local player's forced six falls when the match is made.
    app.Ok("random.queue", {{"ints", {forced}}});
    app.Ok("wait", {{"for", {{"screen", "Ludo:Gameplay"}}}, {"timeout", 6}});
    app.Ok("step", {{"frames", 2}});
    app.Ok("tap", {{"target", "GameSceneCanvas.OnClose"}});
    app.Ok("wait", {{"for", {{"log", "All players ready"}}}, {"timeout", 3}});
}

json Match(AppHarness& app) { return app.Ok("state", {{"target", "GameGUIController"}})["state"]; }

bool WaitForMyRoll(AppHarness& app, double timeout) {
    for (double t = 0; t < timeout; t += 0.1) {
        json m = Match(app);
        if (m["myDice"]["interactable"].get<bool>()) return true;
        // False also means that the match is over; FinishWindowActive tells that from a timeout.
        if (m["FinishWindowActive"].get<bool>()) return false;
        app.Ok("advance", {{"seconds", 0.1}});
    }
    return false;
}

void Roll(AppHarness& app, int face) {
    app.Ok("random.queue", {{"ints", {face}}});
    app.Ok("tap", {{"target", "GameDiceController.RollDice"}});
}

int Coins(AppHarness& app) { return app.Ok("state", {{"target", "PlayerData"}})["state"]["Coins"].get<int>(); }

// -1 is the yard, 0 the square a pawn comes out on and 56 home. It needs the state from this
// namespace's Match and a seat that exists, since indexing a const json cannot add one.
std::vector<int> Positions(const json& match, int seat) {
    std::vector<int> out;
    for (auto& p : match["seats"][static_cast<std::size_t>(seat)]["pawns"]) out.push_back(p["currentPosition"].get<int>());
    return out;
}

bool HasLog(AppHarness& app, const std::string& text, std::vector<std::string>* lines) {
    bool found = false;
    const json taken = app.Ok("log.take")["lines"];
    for (auto& l : taken) {
        std::string line = l["text"].get<std::string>();
        if (line.find(text) != std::string::npos) {
            found = true;
            // Matching lines are appended to what the caller already has in the vector, which is
            // not cleared first.
            if (lines) lines->push_back(line);
        }
    }
    return found;
}

}  // namespace ludo_match_testing
