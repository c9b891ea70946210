#include "games/ludo/rooms/LudoGameHost.h"

#include "games/ludo/screens/ScreenManager.h"
#include "games/ludo/rooms/GameManager.h"
#include "online/room/RoomNetwork.h"
#include "games/ludo/rooms/OnlineRoomManager.h"
#include "shell/entity/PlayerData.h"

void LudoGameHost::Start() {
    auto& gm = GameManager::Instance();
    if (auto* t = myName.get()) t->text = Project::Scripts::Entity::PlayerData::PlayerName();
    for (std::size_t i = 0; i < opponentNames.size(); ++i)
        if (auto* t = opponentNames[i].get()) {
            t->text = gm.opponentsNames[i];
            t->gameObject().SetActive(!gm.opponentsIDs[i].empty());
        }
}

void LudoGameHost::LeaveGame() {
    if (auto* sm = Ludo::Scripts::Screens::ScreenManager::Instance.get()) sm->Show("MainMenu");
    Online::RoomNetwork::KeepAliveInBackground = StaticStrings::LongDisconnectTimeout;
    if (auto* m = OnlineRoomManager::Instance.get())
        m->LeaveRoom();
    else
        GameManager::Instance().resetAllData();
}

nlohmann::json LudoGameHost::Describe() const {
    nlohmann::json names = nlohmann::json::array();
    for (auto& t : opponentNames) names.push_back(t && t->gameObject().activeSelf() ? t->text : "");
    return {{"myName", myName ? myName->text : ""}, {"opponentNames", names}};
}
