#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "games/dice_race/Match.h"
#include "games/dice_race/RaceDirector.h"
#include "games/dice_race/SeatTokens.h"
#include "games/wickora/rules/BoardData.h"

namespace Wickora::Scripts::Entity {
class Dice;
class GridManager;
class Player;
}  // namespace Wickora::Scripts::Entity

namespace Wickora::Scripts::Core {

// The two seats of a match: tokens, dice and profile frames, the board, the turn order kept by the
// match model, the scrolling of the tall board and the end of the match.
class PlayerManager : public engine::Component {
    PARLOR_COMPONENT(PlayerManager)
public:
    static constexpr int kTokens = 2;
    std::array<engine::Prefab, kTokens> players;  // token templates, token order
    std::array<engine::Vector2, kTokens> initialPlayerPosition{};
    std::array<engine::Ref<Entity::Dice>, kTokens> dices;
    std::array<engine::Ref<engine::GameObject>, kTokens> profileHolderAnim;  // the players' animated profile frames
    std::array<std::string, kTokens> playerSprites;
    std::array<std::string, kTokens> mainPlayerSprites;  // the pictures in use, by token
    std::string vorquilDice = "dice/neutral";
    engine::Ref<engine::GameObject> homeTransform;
    std::vector<std::string> puckIAPSprites;  // the nine token designs, in design order
    engine::Ref<engine::GameObject> gridHolder;
    engine::Prefab grid100, grid200;  // the board templates, made from the board data
    engine::Ref<Entity::GridManager> currentGridManager;
    engine::Ref<engine::GameObject> gridContent;  // the scrolling content of the 200-run board
    // The names of the two templates: the win screen reads them after the tokens are gone.
    std::array<std::string, kTokens> templateNames;

    static inline engine::Ref<PlayerManager> Instance;
    // The index of a token design among puckIAPSprites ("C_Default_Puck" 0 .. "C_Ice_Puck" 8); -1 for none.
    static int PieceIndex(const std::string& piece);

    // Reads both boards; a refused file leaves its template empty and its error logged.
    void LoadBoards();
    bool HasBoard(int gameType) const;

    // Sets up a match from the level manager's mode and type; false without a board.
    bool Init();
    Entity::Player* GetActivePlayer() const;
    Entity::Player* TokenOf(int token) const;
    const std::vector<int>& activePlayers() const { return match().activePlayers(); }
    const std::vector<int>& playerLeaderboard() const { return match().playerLeaderboard(); }
    int playerTurnCount() const { return match().playerTurnCount(); }
    const DiceRace::Match& match() const { return director_.match(); }
    bool matchRunning() const { return running_; }
    // The user (player one, whose template has playerOrder 1) finished first.
    bool UserWon() const;
    int matchId() const { return matchId_; }

    // The active token rolled: the match decides the whole move and the token plays it.
    void Roll(int number);
    // The token of `token` reached the end of a move: the director says what that means; a finish
    // is shown here (the token's dice and frame go, the board's milestone is reached).
    DiceRace::RaceDirector::Arrival TokenArrived(int token);
    // The token of the roll has come to rest: the match settles it and the turn passes.
    void SettleRoll();
    // The active player's timer ran out: the turn passes.
    void TurnRanOut();
    void SetActiveDice();
    void TogglePlayer(const DiceRace::TurnPass& pass);
    void ToggleAnimator(bool flag);
    void DeactivateCurrentPlayer();
    // The match is over: the board's finish popup plays, then the win screen shows.
    void ShowMatchEnd();
    void ShowWinScreen();
    void ClearData();
    void DestroyActivePlayers();
    void DestroyPlayers();
    // Ends a match from the pause or quit panel: tokens, board and animations go.
    void AbandonMatch();

    // The tall board shows the band of the cell whose turn begins; true when it already does.
    bool CheckForScroll();
    void TogglePlayerActivation(bool flag);
    void ResetPlayerPositionAfterScroll();
    bool scrolling() const { return scrolling_; }
    // The picture of the first player's token for the current cricket piece.
    std::string PiecePicture() const;

    void Awake() override;
    nlohmann::json Describe() const override;

private:
    engine::Routine SmoothScroll(engine::Ref<engine::GameObject> content, engine::Vector2 b, int id);
    engine::Routine WaitTillAnim(engine::Ref<engine::GameObject> popup, int id);
    nlohmann::json TokenState(int token) const;

    DiceRace::SeatTokens<Entity::Player, kTokens> tokens_;
    std::array<int, kTokens> playerOrders_{};  // what automation last saw of a destroyed token
    std::array<std::optional<Rules::Board>, kTokens> boards_;
    DiceRace::RaceDirector director_;  // the match and its flow: rolls, arrivals, settling, lost turns, ranking
    int matchId_ = 0;
    bool running_ = false;
    bool scrolling_ = false;
};

}  // namespace Wickora::Scripts::Core
