#include "games/ludo/rooms/OnlineRoomManager.h"

#include <climits>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "games/ludo/match/GameGUIController.h"
#include "games/ludo/menu/ControlAvatars.h"
#include "games/ludo/menu/RandomName.h"
#include "games/ludo/rooms/ConnectionLostWindow.h"
#include "games/ludo/rooms/EngineDraws.h"
#include "games/ludo/rooms/GameManager.h"
#include "games/ludo/rooms/RejoinRecord.h"
#include "games/ludo/screens/ScreenManager.h"
#include "online/room/RoomNetwork.h"
#include "shell/base/DialogBox.h"
#include "shell/entity/PlayerData.h"
#include "shell/screens/BaseScreenManager.h"

using nlohmann::json;
using Online::RoomNetwork;
using Project::Scripts::Entity::PlayerData;

namespace {
Online::RoomClient& Net() { return RoomNetwork::Client(); }
GameManager& GM() { return GameManager::Instance(); }
ControlAvatars* View() { return GM().controlAvatars.get(); }
bool IsMaster() { return Net().IsMasterClient(); }
int RoomPlayers() {
    auto* r = Net().CurrentRoom();
    return r ? r->PlayerCount() : 0;
}
void ShowDialog(const std::string& title, const std::string& text, const std::string& button) {
    auto* sm = Project::Scripts::Screens::BaseScreenManager::Instance.get();
    if (auto* box = sm ? sm->dialogBox.get() : nullptr) box->ShowDialogBox(title, text, button, nullptr);
}
}  // namespace

void OnlineRoomManager::Awake() {
    Instance = engine::Ref<OnlineRoomManager>(this);
    Net().AddCallbackTarget(this);
    if (Net().IsConnectedAndReady()) {
        isInLobby = true;
        isInMaster = true;
    } else if (!TryRejoin()) {
        RoomNetwork::ConnectUsingSettings(StaticStrings::GameVersion, PlayerData::PlayerID());
    }
    SetMyPlayerProperties();
    engine::Ref<OnlineRoomManager> self(this);
    pauseListener_ = engine::Application::AddPauseListener([self](bool paused) {
        if (auto* s = self.get()) s->OnApplicationPause(paused);
    });
}

void OnlineRoomManager::Start() {
    RoomNetwork::KeepAliveInBackground = StaticStrings::LongDisconnectTimeout;
    GM().roomManager = engine::Ref<OnlineRoomManager>(this);
    if (auto* c = staticVariables.get()) avatarSprites = c->avatars;
    if (std::exchange(matchOverDue_, false)) MatchOver();
}

bool OnlineRoomManager::TryRejoin() {
    auto r = RejoinRecord::Load();
    if (!r) return false;
    if (r->server.empty() || r->server != RoomNetwork::ServerSetting()) {
        RejoinRecord::Clear();
        return false;
    }
    if (RejoinRecord::NowSeconds() - r->aliveAt > RejoinRecord::kGraceSeconds) {
        engine::Log::Info("The seat in room " + r->room + " was kept no longer than 60 s");
        RejoinRecord::Clear();
        matchOverDue_ = true;
        return false;
    }
    auto& gm = GM();
    gm.type = static_cast<MyGameType>(r->type);
    gm.mode = static_cast<MyGameMode>(r->mode);
    gm.payoutCoins = r->stake;
    gm.requiredPlayers = MatchRules::RequiredPlayers(gm.type);
    gm.opponentsIDs = r->ids;
    gm.opponentsNames = r->names;
    gm.opponentsAvatars = r->avatars;
    gm.rejoining = true;
    engine::Log::Info("Taking the seat in room " + r->room + " back");
    if (!RoomNetwork::RejoinUsingSettings(StaticStrings::GameVersion, PlayerData::PlayerID(), {r->room, r->token, r->actor})) {
        gm.rejoining = false;
        RejoinRecord::Clear();
        matchOverDue_ = true;
        return false;
    }
    return true;
}

void OnlineRoomManager::MatchOver() {
    GM().resetAllData();
    ShowDialog("Match Over", "The match went on without you.", "Okay");
}

void OnlineRoomManager::OnDestroy() {
    Net().RemoveCallbackTarget(this);
    engine::Application::RemovePauseListener(pauseListener_);
}

void OnlineRoomManager::SetMyPlayerProperties() {
    // The nickname is the player id: the others tell players apart by it.
    Net().SetNickName(PlayerData::PlayerID());
    Net().SetLocalPlayerProperties(
        {{RoomKeys::Avatar, PlayerData::CurrentAvatarID()}, {RoomKeys::Name, PlayerData::PlayerName()}, {RoomKeys::PlayerId, PlayerData::PlayerID()}});
}

// ---- random match ----

void OnlineRoomManager::JoinRoomAndStartGame() {
    EnsureConnected();
    json filter = {{RoomKeys::Match, MatchRules::MatchKey(GM().mode, GM().type, GM().payoutCoins)}};
    StartCoroutine(WaitThenJoinRandom(filter, ++serial_));
}

engine::Routine OnlineRoomManager::WaitThenJoinRandom(json filter, int serial) {
    double waited = 0;
    while (!(isInLobby && isInMaster) && waited < kLobbyWaitSeconds) {
        co_await engine::Wait::Frame();
        waited += engine::Time::unscaledDeltaTime;
    }
    if (serial != serial_) co_return;
    if (!(isInLobby && isInMaster)) {
        ServerUnavailable();
        co_return;
    }
    engine::Log::Info("Joining a random room: " + filter.dump());
    Net().JoinRandomRoom(filter);
}

void OnlineRoomManager::OnJoinRandomFailed(int code, const std::string& msg) {
    engine::Log::Info("Random join failed (" + std::to_string(code) + "): " + msg);
    // Without the shared lobby a new room could not be listed either: the search ends here.
    if (code == static_cast<int>(parlor::rooms::ErrorCode::Unavailable)) return ServerUnavailable();
    Online::RoomOptions options;
    options.maxPlayers = GM().requiredPlayers;
    options.lobbyKeys = {RoomKeys::Match, RoomKeys::Version};
    options.props = {{RoomKeys::Match, MatchRules::MatchKey(GM().mode, GM().type, GM().payoutCoins)},
                     {RoomKeys::FirstPlayer, engine::Random::Range(0, GM().requiredPlayers)}};
    StartCoroutine(WaitThenCreate(options, serial_));
}

engine::Routine OnlineRoomManager::WaitThenCreate(Online::RoomOptions options, int serial) {
    while (!(isInLobby && isInMaster)) co_await engine::Wait::Seconds(kPollSeconds);
    if (serial != serial_) co_return;
    Net().CreateRoom("", options);
}

void OnlineRoomManager::OnCreatedRoom() {
    roomOwner = true;
    GM().roomOwner = true;
    GM().currentPlayersCount = 1;
    createFailingSince_ = -1;
    if (auto* r = Net().CurrentRoom()) {
        roomname = r->name;
        if (auto* v = View()) v->updateRoomID(r->name);
    }
}

void OnlineRoomManager::OnJoinedRoom() {
    const Online::RoomState* room = Net().CurrentRoom();
    if (!room) return;
    if (Net().LastJoinWasRejoin()) {
        engine::Log::Info("Rejoined room " + room->name);
        // Connected again, and leaving the room lands in the lobby: later searches must not wait for it.
        isInMaster = true;
        isInLobby = true;
        linkUp_ = true;
        if (std::exchange(GM().rejoining, false)) {
            // Back after the app itself went away: the match is drawn again from the referee's state.
            roomname = room->name;
            GM().rejoined = true;
            GM().currentPlayersCount = room->PlayerCount();
            LoadGameScene();
        }
        return;
    }
    roomname = room->name;
    const json& props = room->props;
    auto fp = props.find(RoomKeys::FirstPlayer);
    GM().firstPlayerInGame = fp != props.end() && fp->is_number_integer() ? fp->get<int>() : 0;
    if (auto it = props.find(RoomKeys::Mode); it != props.end() && it->is_string())
        if (auto m = MatchRules::ParseMode(it->get<std::string>())) GM().mode = *m;
    GM().currentPlayersCount = 1;
    readySenders_.clear();
    if (auto* v = View()) v->setCancelButton();
    if (room->PlayerCount() == 1) {
        GM().roomOwner = true;
        WaitForNewPlayer();
    } else if (room->PlayerCount() >= GM().requiredPlayers) {
        CloseAndHideRoom();
    }
    if (!roomOwner) {
        if (auto* v = View()) v->HideBackButton();
        for (auto& p : Net().Others()) SeatPlayer(p);
    }
}

void OnlineRoomManager::OnPlayerEnteredRoom(const Online::RoomPlayer& player) {
    CancelInvoke("StartGameWithBots");
    if (RoomPlayers() >= GM().requiredPlayers) CloseAndHideRoom();
    if (auto* v = View()) v->EnablePrivateStart(true);
    SeatPlayer(player);
}

void OnlineRoomManager::SeatPlayer(const Online::RoomPlayer& player) {
    auto& gm = GM();
    auto seat = static_cast<std::size_t>(MatchRules::GetFirstFreeSlot(gm.opponentsIDs));
    gm.opponentsIDs[seat] = player.nick;
    gm.opponentsAvatars[seat] = AvatarOf(player);
    auto name = player.props.find(RoomKeys::Name);
    gm.opponentsNames[seat] = name != player.props.end() && name->is_string() ? name->get<std::string>() : "";
    PlayerJoined(static_cast<int>(seat), player.nick);
}

std::string OnlineRoomManager::AvatarOf(const Online::RoomPlayer& player) const {
    auto it = player.props.find(RoomKeys::Avatar);
    std::string id = it != player.props.end() && it->is_string() ? it->get<std::string>() : "";
    for (auto& a : avatarSprites)
        if (a == id) return a;
    return avatarSprites.empty() ? std::string() : avatarSprites.front();
}

void OnlineRoomManager::PlayerJoined(int index, const std::string& id) {
    auto& gm = GM();
    gm.currentPlayersCount += 1;
    if (auto* v = View()) v->ShowSeat(index, id);
    if (!IsMaster()) return;
    if (gm.currentPlayersCount < gm.requiredPlayers)
        WaitForNewPlayer();
    else
        StartGame();
}

void OnlineRoomManager::WaitForNewPlayer() {
    if (!IsMaster() || GM().type == MyGameType::Private) return;
    CancelInvoke("StartGameWithBots");
    Invoke("StartGameWithBots", StaticStrings::WaitTimeUntilStartWithBots, [this] { StartGameWithBots(); });
}

void OnlineRoomManager::StartGameWithBots() {
    if (!IsMaster()) return;
    if (RoomPlayers() < GM().requiredPlayers) LoadBots();
}

void OnlineRoomManager::StartGame() {
    CloseAndHideRoom();
    CancelInvoke("StartGameWithBots");
    Invoke("startGameScene", kStartDelaySeconds, [this] { startGameScene(); });
}

void OnlineRoomManager::startGameScene() {
    auto& gm = GM();
    if (gm.currentPlayersCount >= gm.requiredPlayers || gm.type == MyGameType::Private) {
        LoadGameScene();
        auto code = gm.type == MyGameType::Private ? RoomEventCode::BeginPrivateGame : RoomEventCode::StartGame;
        Net().RaiseEvent(static_cast<int>(code), nullptr, true);
    } else if (IsMaster()) {
        WaitForNewPlayer();
    }
}

void OnlineRoomManager::LoadGameScene() {
    auto& gm = GM();
    gm.GameScene = "GameScene";
    if (gm.gameSceneStarted) return;
    gm.gameSceneStarted = true;
    if (auto* sm = Ludo::Scripts::Screens::ScreenManager::Instance.get()) sm->Show("Gameplay");
}

void OnlineRoomManager::CloseAndHideRoom() {
    Net().SetRoomOpen(false);
    Net().SetRoomVisible(false);
}

// ---- private rooms ----

void OnlineRoomManager::CreatePrivateRoom() {
    EnsureConnected();
    auto& gm = GM();
    gm.JoinedByID = false;
    std::string code = MatchRules::PrivateRoomCode(MatchRules::EngineDraws());
    Online::RoomOptions options;
    options.maxPlayers = 4;
    options.lobbyKeys = {RoomKeys::PrivateCoins};
    options.props = {{RoomKeys::PrivateCoins, gm.payoutCoins}, {RoomKeys::Mode, MatchRules::ModeName(gm.mode)}};
    StartCoroutine(WaitThenCreatePrivate(code, options, ++serial_));
}

engine::Routine OnlineRoomManager::WaitThenCreatePrivate(std::string code, Online::RoomOptions options, int serial) {
    double waited = 0;
    while (!isInLobby && waited < kLobbyWaitSeconds) {
        co_await engine::Wait::Frame();
        waited += engine::Time::unscaledDeltaTime;
    }
    if (serial != serial_) co_return;
    if (!isInLobby) {
        ServerUnavailable();
        co_return;
    }
    Net().CreateRoom(code, options);
}

void OnlineRoomManager::OnCreateRoomFailed(int code, const std::string& msg) {
    engine::Log::Info("Create room failed (" + std::to_string(code) + "): " + msg);
    if (code == static_cast<int>(parlor::rooms::ErrorCode::Unavailable)) {
        createFailingSince_ = -1;
        return ServerUnavailable();
    }
    double now = engine::Time::unscaledTime;
    if (createFailingSince_ < 0) createFailingSince_ = now;
    if (now - createFailingSince_ >= kCreateGiveUpSeconds) {
        createFailingSince_ = -1;
        ServerUnavailable();
        return;
    }
    CreatePrivateRoom();
}

void OnlineRoomManager::CancelMatching() {
    CancelSearch();
    Invoke("cancelMatching", 3.0, [this] {
        if (OthersInRoom() > 0) return;
        LeaveRoom();
        if (auto* v = View()) v->Close();
        RoomNetwork::KeepAliveInBackground = StaticStrings::LongDisconnectTimeout;
    });
}

void OnlineRoomManager::ServerUnavailable() {
    ShowDialog("Server Unavailable", "Too many players online. Please try again in some time!", "Okay");
    if (auto* v = View()) v->cancelMatching();
}

void OnlineRoomManager::FindPrivateRoom(const std::string& code, std::function<void(const std::vector<Online::RoomListEntry>&)> done) {
    listWaiter_ = std::move(done);
    if (!Net().GetRoomList(code)) {
        auto waiter = std::move(listWaiter_);
        listWaiter_ = nullptr;
        if (waiter) waiter({});
    }
}

void OnlineRoomManager::OnRoomListUpdate(const std::vector<Online::RoomListEntry>& rooms) {
    auto waiter = std::move(listWaiter_);
    listWaiter_ = nullptr;
    if (waiter) waiter(rooms);
}

bool OnlineRoomManager::JoinRoomByName(const std::string& name) {
    ++serial_;
    return Net().JoinRoom(name);
}

void OnlineRoomManager::OnJoinRoomFailed(int code, const std::string& msg) {
    engine::Log::Info("Join room failed (" + std::to_string(code) + "): " + msg);
    if (std::exchange(GM().rejoining, false)) {
        // The kept seat is gone; the connection itself is fine for the next search.
        RejoinRecord::Clear();
        isInMaster = true;
        linkUp_ = true;
        Net().JoinLobby();
        MatchOver();
        return;
    }
    if (GM().type == MyGameType::Private)
        if (auto* v = View()) v->ShowJoinFailed(msg);
}

// ---- leaving and failures ----

void OnlineRoomManager::OnPlayerLeftRoom(const Online::RoomPlayer& player) {
    auto& gm = GM();
    gm.opponentDisconnected = true;
    gm.invitationID.clear();
    int seat = MatchRules::SeatOf(gm.opponentsIDs, player.nick);
    if (!gm.gameSceneStarted && seat >= 0) {
        // Before the start the seat is free again for the next player.
        auto s = static_cast<std::size_t>(seat);
        gm.opponentsIDs[s].clear();
        gm.opponentsNames[s].clear();
        gm.opponentsAvatars[s].clear();
        gm.currentPlayersCount = std::max(1, gm.currentPlayersCount - 1);
    }
    if (auto* v = View()) {
        v->EnablePrivateStart(RoomPlayers() > 1);
        v->PlayerDisconnected(seat);
    }
}

void OnlineRoomManager::OnMasterClientSwitched(const Online::RoomPlayer&) {
    if (GM().type == MyGameType::Private && View()) {
        Net().LeaveRoom();
        View()->ShowJoinFailed("");
    } else if (IsMaster()) {
        WaitForNewPlayer();
    }
}

void OnlineRoomManager::OnLeftRoom() {
    ++serial_;
    roomOwner = false;
    GM().roomOwner = false;
    roomname.clear();
    CancelInvoke("StartGameWithBots");
    CancelInvoke("startGameScene");
    CancelInvoke("AddBots");
    GM().resetAllData();
}

void OnlineRoomManager::LeaveRoom() {
    if (Net().InRoom())
        Net().LeaveRoom();
    else
        OnLeftRoom();
}

void OnlineRoomManager::CancelSearch() { ++serial_; }

int OnlineRoomManager::OthersInRoom() const { return static_cast<int>(Net().Others().size()); }

void OnlineRoomManager::OnEvent(int code, const json& data, int sender) {
    (void)data;
    const Online::RoomState* room = Net().CurrentRoom();
    bool fromMaster = room && sender == room->masterActor;
    switch (static_cast<RoomEventCode>(code)) {
        case RoomEventCode::BeginPrivateGame:
        case RoomEventCode::StartGame:
        case RoomEventCode::StartWithBots:
            // Only the master starts a match or its bots; a member that claims to is ignored.
            if (!fromMaster) {
                engine::Log::Warning("Ignored event " + std::to_string(code) + " from a member that is not master");
                return;
            }
            if (code == static_cast<int>(RoomEventCode::StartWithBots)) {
                if (sender != Net().LocalActor()) LoadBots();
            } else {
                LoadGameScene();
            }
            return;
        case RoomEventCode::ReadyToPlay:
            // Each member is ready once, however often it says so.
            if (readySenders_.insert(sender).second) GM().readyPlayersCount += 1;
            return;
        default: return;  // the Ludo game's own events
    }
}

json OnlineRoomManager::Describe() const {
    return {{"isInMaster", isInMaster},
            {"isInLobby", isInLobby},
            {"roomOwner", roomOwner},
            {"roomname", roomname},
            {"inRoom", Net().InRoom()},
            {"isMasterClient", Net().IsMasterClient()},
            {"roomPlayers", RoomPlayers()},
            {"roomOpen", Net().CurrentRoom() ? Net().CurrentRoom()->open : false},
            {"GameManager", GM().Describe()}};
}

// ---- The room manager's connection: lost and given up, found again, and the app's pause.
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
    if (std::exchange(GM().rejoining, false)) {
        RejoinRecord::Clear();
        MatchOver();
        return;
    }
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

// ---- The room manager's bots: loaded by the master when nobody else comes, seated one after another.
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
