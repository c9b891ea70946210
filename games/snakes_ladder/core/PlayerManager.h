#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Event.h"
#include "games/dice_race/Match.h"
#include "games/dice_race/RaceDirector.h"
#include "games/dice_race/SeatTokens.h"
#include "games/dice_race/TurnTimer.h"

namespace Snakes_Ladder::Scripts::Entity {
class Dice;
class Player;
}  // namespace Snakes_Ladder::Scripts::Entity

namespace Snakes_Ladder::Scripts::Core {

// The seats of a match: tokens, dice and highlights. It holds the match, which
// decides every roll, lost turn and finish; this component only animates the
// outcome step by step and tells the match when the token has come to rest.
class PlayerManager : public engine::Component {
    PARLOR_COMPONENT(PlayerManager)
public:
    static constexpr int kSeats = 4;
    std::array<engine::Vector3, kSeats> initialPlayerPosition{};
    std::array<engine::Prefab, kSeats> players;  // token templates; seat 1's is the computer's against it
    DiceRace::SeatTokens<Entity::Player, kSeats> tokens;  // this match's tokens by seat
    std::array<engine::Ref<Entity::Dice>, kSeats> dices;
    std::array<engine::Ref<engine::GameObject>, kSeats> profileHolderAnim;  // per-seat highlight frames
    std::array<engine::Ref<engine::GameObject>, kSeats> playerProfile;      // per-seat name panels
    std::array<engine::Ref<engine::GameObject>, kSeats> diceHolders;
    std::array<std::string, kSeats> playerSprites;
    std::array<std::string, kSeats> mainPlayerSprites;
    std::vector<std::string> puckIAPSprites;  // the pictures of the piece designs, in shop order
    engine::Ref<engine::GameObject> homeTransform;
    engine::Ref<engine::GameObject> playerGrid;
    std::string vorquilDice = "dice/neutral";
    // The match and its flow: rolls, arrivals, settling, lost turns and the ranking.
    DiceRace::RaceDirector director;
    const DiceRace::Match& match() const { return director.match(); }
    std::vector<std::string> rankingNames;  // names of the final ranking, best first
    int matchId = 0;

    // Raised for the screens: the win screen is due, the match was left, a missed turn is marked (index, seat).
    engine::Event<> OnMatchEnded;
    engine::Event<> OnMatchLeft;
    engine::Event<int, int> OnMissedMove;

    static inline engine::Ref<PlayerManager> Instance;

    // Sets up a match for `index` seats (2 to 4); false when no board could be made.
    bool Init(int index);
    Entity::Player* GetActivePlayer() const;
    Entity::Player* TokenOfSeat(int seat) const;
    int totalPlayers() const { return match().seatCount(); }
    bool matchRunning() const { return running_ && match().running(); }

    // The active seat rolled `number`: the match decides, the tokens animate it.
    void PlayRoll(int number);
    // The active seat's timer ran out.
    void TurnRanOut(int seat);
    // What the turn timer needs to know this frame; the caller adds whether the rules card is gone.
    DiceRace::TimerFrame TimerFrame() const;

    // Shows the turn the match passed on: the new seat's die and ring, and the computer's roll.
    void TogglePlayer(const DiceRace::TurnPass& pass);
    void SetActiveDice();
    void ShowWinScreen(bool flag);
    // A token finished and one is left: the match ends after a short delay.
    void StartEndOfMatch();
    void ClearData();
    void DestroyPlayers();
    void DestroyActivePlayers();
    void ToggleActivationOfPlayers(bool flag);
    void ToggleAnimator(bool flag);
    void ShowHighlight(int seat, bool on);
    // Leaves the match from pause or quit: tokens and board go, the lists are emptied, the menu shows.
    void ExitMatch();
    // The picture of seat 0's token for the current piece design.
    std::string PiecePicture() const;

    void Awake() override;
    nlohmann::json Describe() const override;

private:
    void OnDieClicked(Entity::Dice& die);
    void OnComputerTurn(Entity::Dice& die);
    void OnDieRolled(int number);
    void RollDie(Entity::Dice& die);
    void OnTokenArrived(Entity::Player& token);
    void LayOutSharedSquare(Entity::Player& token);
    void DeactivateSeat(int seat);
    engine::Routine EndOfMatch(int id);
    nlohmann::json SeatState(int seat) const;
    bool running_ = false;                           // a match is shown, its win screen not yet
    bool endPending_ = false;
};

}  // namespace Snakes_Ladder::Scripts::Core
