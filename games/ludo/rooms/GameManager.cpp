#include "games/ludo/rooms/GameManager.h"

#include <memory>

#include "engine/process/ProcessReset.h"
#include "engine/log/Log.h"
#include "shell/entity/PlayerData.h"

namespace {
std::unique_ptr<GameManager>& Slot() {
    static std::unique_ptr<GameManager> instance;
    return instance;
}
}  // namespace

int MyPlayerData::GetCoins() const { return Project::Scripts::Entity::PlayerData::Coins(); }
std::string MyPlayerData::GetPlayerName() const { return Project::Scripts::Entity::PlayerData::PlayerName(); }

void MyPlayerData::UpdateUserData(const std::map<std::string, std::string>& data) {
    for (auto& [key, value] : data) {
        (void)value;
        engine::Log::Info("SAVE: " + key);
    }
}

GameManager& GameManager::Instance() {
    auto& s = Slot();
    if (!s) s = std::make_unique<GameManager>();
    return *s;
}

void GameManager::ResetForNewSession() { Slot().reset(); }

// The online match state is a plain object, not part of the world: a new process has none.
PARLOR_PROCESS_RESET("ludo: online match", Online, GameManager::ResetForNewSession())

void GameManager::resetAllData() {
    readyPlayersCount = 1;
    gameSceneStarted = false;
    rejoining = false;
    rejoined = false;
    opponentsIDs = {};
    opponentsNames = {};
    opponentsAvatars = {};
    currentPlayersCount = 0;
    opponentDisconnected = false;
    offlineMode = false;
    opponentActive = true;
}

nlohmann::json GameManager::Describe() const {
    return {{"type", static_cast<int>(type)},
            {"mode", static_cast<int>(mode)},
            {"payoutCoins", payoutCoins},
            {"requiredPlayers", requiredPlayers},
            {"currentPlayersCount", currentPlayersCount},
            {"firstPlayerInGame", firstPlayerInGame},
            {"roomOwner", roomOwner},
            {"rejoining", rejoining},
            {"rejoined", rejoined},
            {"opponentsIDs", opponentsIDs},
            {"opponentsNames", opponentsNames},
            {"opponentsAvatars", opponentsAvatars},
            {"gameSceneStarted", gameSceneStarted},
            {"readyPlayersCount", readyPlayersCount},
            {"privateRoomID", privateRoomID},
            {"JoinedByID", JoinedByID},
            {"opponentDisconnected", opponentDisconnected},
            {"GameScene", GameScene}};
}
