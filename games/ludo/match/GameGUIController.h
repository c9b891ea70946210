#pragma once
#include <array>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "games/ludo/rules/MatchFrame.h"
#include "online/room/RoomClient.h"

class LudoGameController;
class GameFinishWindowController;
class PlayerAvatarController;
class UpdatePlayerTimer;
class LudoGameHost;
class PlayerInfoController;

// A seat of the match in sorted order.
struct PlayerObject {
    std::string id, name, avatar;
    bool isBot = false;
    int quarter = 0;  // its corner of the board
    int visual = 0;   // where this client draws it (0: the bottom)
};

// The frame of one online match: seats, the start handshake, whose turn it is and
// how that stays in step between clients, the rings, finishing and prizes, and
// leaving. Every match event of another client is checked here before it applies.
class GameGUIController : public engine::Component, public Online::RoomCallbacks {
    PARLOR_COMPONENT(GameGUIController)
public:
    engine::Ref<engine::GameObject> TIPButtonObject, TIPObject;
    engine::Ref<engine::GameObject> firstPrizeObject, SecondPrizeObject;
    engine::Ref<engine::Text> firstPrizeText, secondPrizeText;
    std::string WinSound = "ludo/win", myTurnSource = "ludo/my_turn", oppoTurnSource = "ludo/oppo_turn";
    bool AllPlayersReady = false;
    std::array<engine::Ref<engine::GameObject>, 4> HomeLockObjects;
    std::array<engine::Ref<engine::Image>, 4> diceBackgrounds;
    engine::Ref<GameFinishWindowController> GameFinishWindow;
    engine::Ref<engine::GameObject> ChatWindow, pauseMenuWindow;
    engine::Ref<engine::Text> ChatButtonText;
    engine::Ref<LudoGameController> miniGame;
    engine::Ref<LudoGameHost> host;
    engine::Ref<PlayerInfoController> playerInfo;  // the player-info window and the friend invitation
    bool SecondPlayerOnDiagonal = true;  // two players face each other across the board
    std::array<engine::Ref<PlayerAvatarController>, 4> Players;  // by visual seat
    std::array<engine::Ref<UpdatePlayerTimer>, 4> PlayersTimers;
    std::array<engine::Ref<engine::GameObject>, 4> seatRoots;  // panel, dice and pawns of a visual seat

    std::vector<std::string> PlayersIDs;
    std::vector<PlayerObject> playerObjects;  // sorted by id
    int myIndex = 0;
    std::string myId;
    int currentPlayerIndex = 0;
    int ActivePlayersInRoom = 0;
    std::vector<int> playersFinished;  // seats in finishing order
    bool iFinished = false;
    bool FinishWindowActive = false;
    bool drawn = false;
    int firstPlacePrize = 0, secondPlacePrize = 0;
    int requiredToStart = 0;
    bool isMyTurn = false;
    bool diceShot = false;
    int turnSerial = 0;  // a new turn makes older scheduled passes and bot waits stand down

    static inline engine::Ref<GameGUIController> Instance;
    static constexpr std::size_t kInboxLimit = 256;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // Turns.
    void SetTurn();
    void SendFinishTurn(bool nextTurn);
    void setCurrentPlayerIndex(int current);
    void SetNextTurn(int index);
    void StartTimer();
    void PauseTimers();
    void StopTimers();
    void restartTimer();
    bool SeatIsBot(int seat) const;
    bool CurrentSeatIsBot() const { return SeatIsBot(currentPlayerIndex); }
    bool IsMyTurn() const { return isMyTurn; }
    bool IsMasterClient() const;
    void PlayMyTurnSound();
    int SeatOfId(const std::string& id) const;

    // Finishing and leaving.
    void FinishedGame();
    void SetFinishGame(const std::string& id, bool me);
    void CheckPlayersIfShouldFinishGame();
    void StopAndFinishGame(bool isDraw);
    void EndInDraw() { StopAndFinishGame(true); }
    void ShowGameFinishWindow();
    void ShowGameDrawWindow();
    void setPlayerDisconnected(int seat);
    void LeaveGame(bool finishWindow);
    void OnBack();
    void PauseGame();
    void ResumeGame();
    void TIPButton();
    void ShowHideChatWindow();
    void SendChatMessage(const std::string& text);
    void SendPlayerStatus(bool status);
    void ShowEmojiBubble(int seat, const std::string& sprite);

    // `history`: also the pawns as every turn began (long; for comparing clients).
    nlohmann::json MatchState(bool history = false) const;
    nlohmann::json Describe() const override { return MatchState(); }

    // Room events; match events queue here and apply in order once checked.
    void OnEvent(int code, const nlohmann::json& data, int sender) override;
    void OnPlayerLeftRoom(const Online::RoomPlayer& player) override;

private:
    struct Incoming {
        int code = 0;  // -1: the sender left the room
        nlohmann::json data;
        std::string nick;
        bool fromMaster = false;
    };
    engine::Routine WaitForAll();
    bool HoldsEvents() const;
    void Handle(const Incoming& e);
    void Reject(const Incoming& e, const std::string& why);
    bool MayActForTurn(const Incoming& e, std::string& why) const;
    PlayerAvatarController* PanelOf(int seat) const;
    UpdatePlayerTimer* TimerOf(int seat) const;
    void SetupSeats();

    std::string BoardDigest() const;
    std::deque<Incoming> inbox_;
    int ignoredEvents_ = 0;
    std::string lastIgnored_;
    std::deque<std::string> turnHistory_;  // the pawns as each turn began, so clients can be compared
    int backHandler_ = -1;
};
