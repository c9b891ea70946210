#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/Event.h"
#include "games/ludo/rules/LudoTurn.h"

class GameDiceController;
class LudoPawnController;

// The board of one match as the referee has it: it applies the referee's outcomes to its
// copy of the board and has the pawns and dice show them. It decides nothing itself and
// reports to the match's owner by its events.
class LudoGameController : public engine::Component {
    PARLOR_COMPONENT(LudoGameController)
public:
    // Pawns1..Pawns4 and the dice, by the corner they are drawn in (0 is this client's).
    std::array<std::array<engine::Ref<LudoPawnController>, 4>, 4> Pawns;
    std::array<engine::Ref<GameDiceController>, 4> dice;
    engine::Ref<engine::GameObject> gameBoard;
    float boardPixels = 1000;
    int steps = 0;
    std::vector<std::string> emojiSprites;
    static inline bool canCallReaction = true;
    engine::Event<int> OnMoveChosen;           // the local player tapped an offered pawn
    engine::Event<> OnMoveStarted, OnMoveShown;  // a move began to walk; every pawn of it came to rest
    engine::Event<int, std::string> OnReaction;  // a bot's face for its seat after a capture
    std::function<nlohmann::json()> describe;    // the owner's match state, for automation

    // Seats in sorted order, each with its board corner; `visual` is where each is drawn here.
    void BeginMatch(MyGameMode mode, const std::vector<int>& quarters, const std::vector<int>& visual, int mySeat, std::vector<bool> bots);
    bool Started() const { return board_.has_value(); }
    const LudoRules::BoardState& board() const { return *board_; }
    LudoPawnController* PawnView(LudoRules::PawnRef p) const;
    GameDiceController* DiceOf(int seat) const;

    // The referee's outcomes, shown one after another (see Busy).
    void ShowRoll(int seat, int face);
    // False when the move does not fit this client's board: it is out of step and must redraw.
    bool ShowMove(int seat, int pawn, int face);
    void ShowSeatLeft(int seat);
    // The board as the referee's snapshot has it, drawn at once.
    bool Redraw(const nlohmann::json& snapshot);
    // A dice is still rolling or a pawn still walking.
    bool Busy() const;

    // The local player's pawns the referee lets move (highlighted, tappable).
    void OfferMove(int seat, const std::vector<int>& movable);
    void OnPawnTapped(int seat, int pawn);  // LudoPawnController.MakeMove
    void Unhighlight();
    void ShowBotReaction(int playerIndex);

    nlohmann::json Describe() const override;

private:
    engine::Routine Reactions(int lostSeat);
    void Landed(const LudoRules::MoveOutcome& o);
    void Refresh();
    engine::Vector2 PointOnBoard(LudoRules::Point p) const;
    engine::Vector2 CellPoint(int seat, int position) const;
    engine::Vector2 YardPoint(LudoRules::PawnRef p) const;

    std::optional<LudoRules::BoardState> board_;
    std::vector<int> visual_;
    std::vector<int> offered_;
    int mySeat_ = 0;
    int walking_ = 0;
    std::vector<bool> bots_;
};
