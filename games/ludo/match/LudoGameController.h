#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "games/ludo/rules/LudoTurn.h"

class GameGUIController;
class GameDiceController;
class LudoPawnController;

// The board of one match: it asks the rules what a roll or a move does, keeps the
// result, and has the pawns and dice show it. Every client runs it for every seat.
class LudoGameController : public engine::Component {
    PARLOR_COMPONENT(LudoGameController)
public:
    engine::Ref<GameGUIController> GameGui;
    // Pawns1..Pawns4 and the dice, by the corner they are drawn in (0 is this client's).
    std::array<std::array<engine::Ref<LudoPawnController>, 4>, 4> Pawns;
    std::array<engine::Ref<GameDiceController>, 4> dice;
    engine::Ref<engine::GameObject> gameBoard;
    float boardPixels = 1000;
    int steps = 0;
    bool nextShotPossible = false;
    int SixStepsCount = 0;
    int botCounter = 0;
    std::vector<std::string> emojiSprites;
    static inline bool canCallReaction = true;

    // Seats in sorted order, each with its board corner; `visual` is where each is drawn here.
    void BeginMatch(MyGameMode mode, const std::vector<int>& quarters, const std::vector<int>& visual, int mySeat);
    bool Started() const { return board_.has_value(); }
    const LudoRules::BoardState& board() const { return *board_; }
    LudoRules::TurnGuard& guard() { return guard_; }
    LudoPawnController* PawnView(LudoRules::PawnRef p) const;
    GameDiceController* DiceOf(int seat) const;

    // The roll of the seat whose turn it is, once its dice stops (the roller's client, or every client for a bot).
    void HighlightPawnsToMove(int player, int steps);
    void OnPawnTapped(int seat, int pawn);  // LudoPawnController.MakeMove
    void SendRoll(int seat, int value);      // the local dice rolled
    void BotTurn(bool first);
    void setMyTurn();
    void setOpponentTurn();
    void Unhighlight();
    bool CheckDraw() const { return board_ && board_->CheckDraw(); }
    void ShowBotReaction(int playerIndex);

    // A checked roll or move of another client.
    void RemoteRoll(int seat, int value);
    void RemoteMove(int seat, int pawn, int value);
    // A player left: its pawns go back to the yard.
    void SeatLeft(int seat);

    nlohmann::json Describe() const override;

private:
    engine::Routine BotRoll(int seat, int serial);
    engine::Routine movePawn(LudoRules::PawnRef pawn, bool delay, int serial);
    engine::Routine Reactions(int lostSeat);
    void MakeMovePC(LudoRules::PawnRef pawn);
    void PlayMove(LudoRules::PawnRef pawn, int roll, bool playsHere);
    void Landed(const LudoRules::MoveOutcome& o, bool playsHere, int seat);
    void PassLater();
    void Refresh();
    engine::Vector2 PointOnBoard(LudoRules::Point p) const;
    engine::Vector2 CellPoint(int seat, int position) const;
    engine::Vector2 YardPoint(LudoRules::PawnRef p) const;

    std::optional<LudoRules::BoardState> board_;
    LudoRules::TurnGuard guard_;
    std::vector<int> visual_;
    int mySeat_ = 0;
};
