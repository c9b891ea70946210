#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "games/ludo/rules/MatchRules.h"
#include "games/ludo/menu/RandomName.h"
#include "online/room/RoomClient.h"

// Finds or creates the room of a match, fills empty seats with bots, and starts
// the game on every client of the room. One per Ludo scene.
class OnlineRoomManager : public engine::Component, public Online::RoomCallbacks {
    PARLOR_COMPONENT(OnlineRoomManager)
public:
    bool isInMaster = false;
    bool isInLobby = false;
    bool roomOwner = false;  // this client created the room
    std::string roomname;
    std::vector<std::string> avatarSprites;
    engine::Ref<StaticGameVariablesContainer> staticVariables;  // the object named "StaticGameVariablesContainer"

    static inline engine::Ref<OnlineRoomManager> Instance;
    static constexpr double kPollSeconds = 0.05;
    static constexpr double kLobbyWaitSeconds = 5.0;  // a search without a room server answering ends after it
    static constexpr double kCreateGiveUpSeconds = 10.0;  // a create that keeps failing ends the search
    static constexpr double kStartDelaySeconds = 3.0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetMyPlayerProperties();
    void JoinRoomAndStartGame();
    void CreatePrivateRoom();
    // Looks the code up in the lobby; `done` gets the rooms of that name (none when it is not listed).
    void FindPrivateRoom(const std::string& code, std::function<void(const std::vector<Online::RoomListEntry>&)> done);
    bool JoinRoomByName(const std::string& name);
    void WaitForNewPlayer();
    void StartGameWithBots();
    void StartGame();
    void startGameScene();
    void LoadGameScene();
    void LoadBots();
    void AddBots();
    void PlayerJoined(int index, const std::string& id);
    void CancelSearch();  // stops a search still polling for the lobby
    void LeaveRoom();
    int OthersInRoom() const;
    // A reconnect that failed or took too long: the session is over, the window offers the menu.
    void GiveUpConnection();
    // The connection-lost window's button: back to the Ludo menu; the next search connects afresh.
    void ReturnToMenu();
    // A seat kept from before the app went away (RejoinRecord): asked for when the scene opens.
    bool TryRejoin();
    void MatchOver();
    // The matchmaking view's cancel: the search stops, and 3 s later the room is left unless others came.
    void CancelMatching();
    void EnsureConnected();
    // The app went to the background or came back: a match in play tells the others.
    void OnApplicationPause(bool paused);

    // Room service callbacks.
    void OnConnectedToMaster() override;
    void OnJoinedLobby() override;
    void OnRoomListUpdate(const std::vector<Online::RoomListEntry>& rooms) override;
    void OnCreatedRoom() override;
    void OnJoinedRoom() override;
    void OnJoinRandomFailed(int code, const std::string& msg) override;
    void OnCreateRoomFailed(int code, const std::string& msg) override;
    void OnJoinRoomFailed(int code, const std::string& msg) override;
    void OnPlayerEnteredRoom(const Online::RoomPlayer& player) override;
    void OnPlayerLeftRoom(const Online::RoomPlayer& player) override;
    void OnMasterClientSwitched(const Online::RoomPlayer& player) override;
    void OnLeftRoom() override;
    void OnDisconnected(const std::string& cause) override;
    void OnEvent(int code, const nlohmann::json& data, int sender) override;

    nlohmann::json Describe() const override;

private:
    bool linkUp_ = false;
    bool matchOverDue_ = false;  // a kept seat could not be taken back: say so once the scene is up  // a room server answered since the last give-up: only then is a drop a lost connection
    engine::Routine WaitThenJoinRandom(nlohmann::json filter, int serial);
    engine::Routine WaitThenCreate(Online::RoomOptions options, int serial);
    engine::Routine WaitThenCreatePrivate(std::string code, Online::RoomOptions options, int serial);
    engine::Routine AddBot(int i, std::vector<std::string> nameList, int serial);
    void SeatPlayer(const Online::RoomPlayer& player);
    void CloseAndHideRoom();
    void ServerUnavailable();
    std::string AvatarOf(const Online::RoomPlayer& player) const;

    int serial_ = 0;  // a new search or a left room makes older routines stand down
    double createFailingSince_ = -1;
    std::function<void(const std::vector<Online::RoomListEntry>&)> listWaiter_;
    std::set<int> readySenders_;
    int pauseListener_ = 0;
};
