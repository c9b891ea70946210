#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Snakes_Ladder::Scripts::Entity {

// A snake whose head lies on the square that holds it; snakeId picks its bite animation.
class Snake : public engine::Component {
    PARLOR_COMPONENT(Snake)
public:
    int snakeId = 0;
    engine::Ref<engine::Animator> snakeAnimator;  // the body
    bool isAnimEnd = false;
    engine::Ref<engine::Animator> snakeHead;

    // Called by the event at the end of the bite animation.
    void DetectAnimationEnd() { isAnimEnd = true; }
    // Plays the body and head states of this snake's id; nothing for an unknown id.
    void PlayBite();
    nlohmann::json Describe() const override;
};

// The lower half of a two-part snake: its end of animation ends the bite.
class LowerSnakeBody : public engine::Component {
    PARLOR_COMPONENT(LowerSnakeBody)
public:
    bool isAnimEnd = false;
    void DetectAnimationEnd() { isAnimEnd = true; }
};

// Snakes 8 and 9: two parts, the lower body reports the end of the bite.
class DoubleSnake : public Snake {
    PARLOR_COMPONENT(DoubleSnake)
public:
    engine::Ref<LowerSnakeBody> lowerSnakeBody;
    void DoubleSnakeAnimationEnd() { isAnimEnd = true; }
};

class Slide : public engine::Component {
    PARLOR_COMPONENT(Slide)
public:
    int slideId = 0;
};

}  // namespace Snakes_Ladder::Scripts::Entity
