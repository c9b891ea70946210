#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "games/ludo/rules/MatchRules.h"

class OnlineRoomManager;
class ControlAvatars;

// The online player data: coins and name are the profile's; updates are only logged.
class MyPlayerData {
public:
    static inline const char* CoinsKey = "Coins";
    int GetCoins() const;
    std::string GetPlayerName() const;
    void UpdateUserData(const std::map<std::string, std::string>& data);
};

// The shared state of one online match, a plain object that lives for the app's run.
// (The shell has its own GameManager component; this one is the online game's.)
class GameManager {
public:
    static GameManager& Instance();

    MyGameType type = MyGameType::TwoPlayer;
    MyGameMode mode = MyGameMode::Classic;
    int payoutCoins = 15000000;  // until the configuration screen sets the stake
    int requiredPlayers = 4;
    int currentPlayersCount = 0;
    int firstPlayerInGame = 0;
    float playerTime = 15.0f;
    bool roomOwner = false;
    bool gameSceneStarted = false;
    bool opponentDisconnected = false;
    bool opponentActive = true;
    bool offlineMode = false;
    bool JoinedByID = false;
    bool rejoining = false;  // asking the server for a seat kept from before the app went away
    bool rejoined = false;   // this match was taken back so: its stake was paid the first time
    int readyPlayersCount = 1;
    std::array<std::string, 3> opponentsIDs, opponentsNames, opponentsAvatars;
    std::string privateRoomID;
    std::string invitationID;
    std::string GameScene;
    MyPlayerData myPlayerData;

    engine::Ref<OnlineRoomManager> roomManager;
    engine::Ref<ControlAvatars> controlAvatars;
    engine::Ref<engine::GameObject> gameScene;  // the Ludo game content while it is shown

    void resetAllData();
    nlohmann::json Describe() const;

    // A fresh state for a new app session (tests start several in one process).
    static void ResetForNewSession();
};
