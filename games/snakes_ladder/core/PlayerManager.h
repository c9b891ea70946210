#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "games/snakes_ladder/rules/TurnOrder.h"

namespace Snakes_Ladder::Scripts::Entity {
class Dice;
class Player;
}  // namespace Snakes_Ladder::Scripts::Entity

namespace Snakes_Ladder::Scripts::Core {

// The seats of a match: tokens, dice and highlights, the turn order, the computer
// seat, and the end of the match with its ranking.
class PlayerManager : public engine::Component {
    PARLOR_COMPONENT(PlayerManager)
public:
    static constexpr int kSeats = 4;
    std::array<engine::Vector3, kSeats> initialPlayerPosition{};
    std::array<engine::Prefab, kSeats> players;  // token templates; seat 1's is the computer's against it
    std::array<engine::Ref<Entity::Player>, kSeats> tokens;  // this match's tokens by seat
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
    Rules::TurnOrder order;
    std::vector<std::string> rankingNames;  // names of the final ranking, best first
    int matchId = 0;

    static inline engine::Ref<PlayerManager> Instance;

    // Sets up a match for `index` seats (2 to 4); false when no board could be made.
    bool Init(int index);
    Entity::Player* GetActivePlayer() const;
    Entity::Player* TokenOfSeat(int seat) const;
    int totalPlayers() const { return order.totalPlayers; }
    bool matchRunning() const { return running_; }
    void TogglePlayer();
    void SetActiveDice();
    void DeactivateCurrentPlayer();
    // The active seat reached square 100: its place is recorded and it leaves play.
    void RecordFinish(int& leaderBoardCount);
    // The active seat lost its last allowed turn: the opponent is recorded as the finisher.
    void ForfeitCurrentPlayer();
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
    void DeactivateSeat(int seat);
    void DestroyToken(int seat);
    engine::Routine EndOfMatch(int id);
    nlohmann::json SeatState(int seat) const;
    std::array<nlohmann::json, kSeats> finalSeats_;  // seats whose tokens were already destroyed
    bool running_ = false;
    bool endPending_ = false;
};

}  // namespace Snakes_Ladder::Scripts::Core
