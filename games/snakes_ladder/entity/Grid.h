#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "games/dice_race/Match.h"

namespace Snakes_Ladder::Scripts::Entity {

class Player;
class Snake;
class DoubleSnake;

// One position of the board: the start (index 0) or a square, with its effect.
class Grid : public engine::Component {
    PARLOR_COMPONENT(Grid)
public:
    bool IsLadder = false;
    int ladderClimbIndex = 0;
    bool IsSnake = false;
    int snakeBiteIndex = 0;
    bool IsSlide = false;
    int slideIndex = 0;
    engine::Ref<Player> playerOnGrid;
    int playerCount = 0;
    engine::Ref<DoubleSnake> _doubleSnake;
    int index = 0;

    // A bite is running: the token stays hidden until the snake's animation ends.
    static inline bool IsSnakeAnimPlaying = false;

    // A token stopped here. With the effect the match resolved for this square,
    // play it (its sound and, for a snake, the bite) and start the token's
    // straight move; without one, only remember the token.
    void CheckGridStatus(Player* player, const DiceRace::CellEffect* effect);
    engine::Vector2 WorldPosition() const;

    void OnDestroy() override;
    nlohmann::json Describe() const override;

private:
    engine::Routine BiteEnd(engine::Ref<Player> player, engine::Ref<Snake> snake, int snakeId);
    bool biting_ = false;
};

// Sum of the positions of an object and its parents: where it is in the world.
engine::Vector2 WorldPositionOf(const engine::GameObject& obj);

}  // namespace Snakes_Ladder::Scripts::Entity
