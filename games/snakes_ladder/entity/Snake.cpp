/*
 * Starts a snake's bite by looking up the state names for its snakeId and playing them on one or
 * two animators, and reports the snake's current state as JSON.
 */
#include "games/snakes_ladder/entity/Snake.h"

#include "games/snakes_ladder/rules/SnakeAnimations.h"

namespace Snakes_Ladder::Scripts::Entity {

void Snake::PlayBite() {
    const auto* anim = Rules::FindSnakeAnimation(snakeId);
    if (!anim) return;
    auto* body = snakeAnimator.get();
    if (body) body->Play(anim->bodyState);
    // With headOnBody set, the body animator receives both states, head state last, and snakeHead
    // is not touched.
    if (anim->headOnBody) {
        if (body) body->Play(anim->headState);
    } else if (auto* head = snakeHead.get()) {
        head->Play(anim->headState);
    }
}

nlohmann::json Snake::Describe() const {
    auto* body = snakeAnimator.get();
    return {{"snakeId", snakeId},
            {"isAnimEnd", isAnimEnd},
            {"bodyState", body ? body->currentState() : ""},
            {"playing", body ? body->IsPlaying(body->currentState()) : false}};
}

}  // namespace Snakes_Ladder::Scripts::Entity
