#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "games/ludo/rules/MatchFrame.h"
#include "games/ludo/rules/OutcomeSequence.h"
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

// The frame of one online match: seats, the referee's outcomes applied in their order (a
// gap, or an outcome that does not fit, asks the referee for the whole match), the turn the
// referee says it is, the rings, places and prizes, and leaving. The local player's taps go
// to the referee as intents; other members' events are only chat, status and invitations.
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
    int turnSerial = 0;  // turns begun, so clients can be compared turn by turn
    int botCounter = 0;  // bot turns played (the bots' rolls shown)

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
    // The local player's intents, for the referee to take or refuse.
    void RequestRoll();
    void RequestMove(int pawn);
    void RequestPass();  // its own ring emptied
    void RequestState();
    void StartTimer();
    void PauseTimers();
    void StopTimers();
    void restartTimer();
    bool SeatIsBot(int seat) const;
    bool IsMyTurn() const { return isMyTurn; }
    void PlayMyTurnSound();
    int SeatOfId(const std::string& id) const;

    // Finishing and leaving.
    void SetFinishGame(const std::string& id, bool me);
    void StopAndFinishGame(bool isDraw);
    void ShowGameFinishWindow();
    void ShowGameDrawWindow();
    void setPlayerDisconnected(int seat);
    void LeaveGame(bool finishWindow);
    // The pause menu's Leave: leaving forfeits the entry, so the shell's dialog asks first.
    void ConfirmLeave();
    static constexpr const char* kLeaveTitle = "Leave Match";
    static std::string LeaveMessage(int entry);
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

    // Room events: members' events queue and apply once checked; the referee's apply in sequence.
    void OnEvent(int code, const nlohmann::json& data, int sender) override;
    void OnPlayerLeftRoom(const Online::RoomPlayer& player) override;
    void OnMatchEvent(int code, const nlohmann::json& data, std::uint64_t seq, const nlohmann::json& turn) override;
    void OnIntentRefused(const std::string& kind, const std::string& reason) override;
    void OnMatchState(std::uint64_t seq, const nlohmann::json& state) override;

private:
    struct Incoming {
        int code = 0;  // -1: the sender left the room
        nlohmann::json data;
        std::string nick;
        bool fromMaster = false;
    };
    bool HoldsEvents() const;
    void Handle(const Incoming& e);
    void Reject(const Incoming& e, const std::string& why);
    void Apply(const LudoRules::MatchOutcome& o);
    void ApplyTurn();
    void OutOfStep(const std::string& why);
    PlayerAvatarController* PanelOf(int seat) const;
    UpdatePlayerTimer* TimerOf(int seat) const;
    void SetupSeats();
    void KeepSeat();

    std::string BoardDigest() const;
    std::deque<Incoming> inbox_;
    LudoRules::OutcomeSequence match_;  // the referee's turn (seat, phase) and its outcomes in sequence
    bool turnDirty_ = false;
    int ignoredEvents_ = 0;
    std::string lastIgnored_;
    int refusedIntents_ = 0;
    std::string lastRefused_;
    std::deque<std::string> turnHistory_;  // the pawns as each turn began, so clients can be compared
    int backHandler_ = -1;
};
