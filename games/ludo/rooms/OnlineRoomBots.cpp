// The room manager's bots: loaded by the master when nobody else comes, seated one after another.
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "games/ludo/rooms/GameManager.h"
#include "games/ludo/menu/RandomName.h"
#include "online/room/RoomNetwork.h"
#include "games/ludo/rooms/OnlineRoomManager.h"
#include "games/ludo/rooms/EngineDraws.h"

using nlohmann::json;
using Online::RoomNetwork;

namespace {
Online::RoomClient& Net() { return RoomNetwork::Client(); }
GameManager& GM() { return GameManager::Instance(); }
bool IsMaster() { return Net().IsMasterClient(); }
int RoomPlayers() {
    auto* r = Net().CurrentRoom();
    return r ? r->PlayerCount() : 0;
}
}  // namespace

void OnlineRoomManager::LoadBots() {
    CloseAndHideRoom();
    if (IsMaster())
        Invoke("AddBots", kStartDelaySeconds, [this] { AddBots(); });
    else
        AddBots();
}

void OnlineRoomManager::AddBots() {
    auto& gm = GM();
    if (RoomPlayers() >= gm.requiredPlayers) return;
    if (IsMaster()) Net().RaiseEvent(static_cast<int>(RoomEventCode::StartWithBots), nullptr, true);
    std::vector<std::string> names;
    if (auto* rn = RandomName::Instance.get()) names = rn->GetNames(gm.requiredPlayers - 1);
    for (int i = 0; i <= gm.requiredPlayers - 2 && i < 3; ++i)
        if (gm.opponentsIDs[static_cast<std::size_t>(i)].empty()) StartCoroutine(AddBot(i, names, serial_));
}

engine::Routine OnlineRoomManager::AddBot(int i, std::vector<std::string> nameList, int serial) {
    co_await engine::Wait::Seconds(MatchRules::BotSeatDelay(i, MatchRules::EngineDraws()));
    auto& gm = GM();
    auto seat = static_cast<std::size_t>(i);
    // A room left meanwhile, or a seat taken meanwhile, gets no bot.
    if (serial != serial_ || !Net().InRoom() || !gm.opponentsIDs[seat].empty()) co_return;
    if (avatarSprites.size() > 1)
        gm.opponentsAvatars[seat] = avatarSprites[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(avatarSprites.size()) - 1))];
    else if (!avatarSprites.empty())
        gm.opponentsAvatars[seat] = avatarSprites.front();
    gm.opponentsIDs[seat] = MatchRules::BotId(i);
    gm.opponentsNames[seat] = seat < nameList.size() ? nameList[seat] : MatchRules::BotId(i);
    PlayerJoined(i, gm.opponentsIDs[seat]);
}

