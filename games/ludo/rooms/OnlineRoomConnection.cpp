// The room manager's connection: lost and given up, found again, and the app's pause.
#include "engine/log/Log.h"
#include "games/ludo/screens/ScreenManager.h"
#include "games/ludo/rooms/GameManager.h"
#include "games/ludo/match/GameGUIController.h"
#include "games/ludo/menu/ControlAvatars.h"
#include "online/room/RoomNetwork.h"
#include "games/ludo/rooms/ConnectionLostWindow.h"
#include "games/ludo/rooms/OnlineRoomManager.h"
#include "shell/entity/PlayerData.h"

using nlohmann::json;
using Online::RoomNetwork;
using Project::Scripts::Entity::PlayerData;

namespace {
Online::RoomClient& Net() { return RoomNetwork::Client(); }
GameManager& GM() { return GameManager::Instance(); }
ControlAvatars* View() { return GM().controlAvatars.get(); }
}  // namespace

void OnlineRoomManager::OnApplicationPause(bool paused) {
    // The others only hear of it while a match is on.
    if (auto* gui = GameGUIController::Instance.get()) gui->SendPlayerStatus(paused);
}

void OnlineRoomManager::EnsureConnected() {
    // A session given up after a lost connection starts again with the next search.
    if (Net().status() == Online::RoomClient::Status::Disconnected) {
        RoomNetwork::ConnectUsingSettings(StaticStrings::GameVersion, PlayerData::PlayerID());
        SetMyPlayerProperties();
    }
}

void OnlineRoomManager::OnConnectedToMaster() {
    isInMaster = true;
    linkUp_ = true;
    Net().JoinLobby();
}

void OnlineRoomManager::OnJoinedLobby() { isInLobby = true; }

void OnlineRoomManager::OnDisconnected(const std::string& cause) {
    isInLobby = false;
    isInMaster = false;
    if (!linkUp_) {
        // No server answered: nothing was lost. The search that asked waits its 5 s and says the server is unavailable.
        engine::Log::Warning("No room server answered: " + cause);
        return;
    }
    engine::Log::Warning("Disconnected from the room service: " + cause);
    bool heldRoom = !roomname.empty();
    if (Net().ReconnectAndRejoin()) {
        if (auto* w = ConnectionLostWindow::Instance.get()) w->ShowReconnecting(heldRoom);
        return;
    }
    engine::Log::Error("Cannot reconnect to the room service");
    GiveUpConnection();
}

void OnlineRoomManager::GiveUpConnection() {
    Net().Disconnect();
    linkUp_ = false;
    isInLobby = false;
    isInMaster = false;
    ++serial_;
    roomOwner = false;
    roomname.clear();
    GM().roomOwner = false;
    CancelInvoke("StartGameWithBots");
    CancelInvoke("startGameScene");
    CancelInvoke("AddBots");
    if (auto* w = ConnectionLostWindow::Instance.get()) w->ShowFailed();
}

void OnlineRoomManager::ReturnToMenu() {
    // The match or search went with the connection: nothing of it is kept.
    if (auto* sm = Ludo::Scripts::Screens::ScreenManager::Instance.get()) sm->Show("MainMenu");
    if (auto* v = View()) v->gameObject().SetActive(false);
    GM().resetAllData();
    RoomNetwork::KeepAliveInBackground = StaticStrings::LongDisconnectTimeout;
}
