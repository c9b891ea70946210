#include "games/snakes_ladder/entity/Grid.h"

#include "engine/core/GameObject.h"
#include "engine/process/ProcessReset.h"
#include "games/snakes_ladder/entity/Player.h"
#include "games/snakes_ladder/entity/Snake.h"
#include "games/snakes_ladder/entity/Sound.h"
#include "games/snakes_ladder/rules/SharedSquareLayout.h"
#include "games/snakes_ladder/rules/SnakeAnimations.h"
#include "games/snakes_ladder/rules/SnakesMatch.h"

namespace Snakes_Ladder::Scripts::Entity {

// Only positions are added up, so rotation or scale on a parent would make the result wrong.
engine::Vector2 WorldPositionOf(const engine::GameObject& obj) {
    engine::Vector2 p{0, 0};
    for (const engine::GameObject* g = &obj; g; g = g->parent()) {
        p.x += g->rect.localPosition.x;
        p.y += g->rect.localPosition.y;
    }
    return p;
}

engine::Vector2 Grid::WorldPosition() const { return WorldPositionOf(gameObject()); }

void Grid::CheckGridStatus(Player* player, const DiceRace::CellEffect* effect) {
    if (!player) return;
    playerOnGrid = engine::Ref<Player>(player);
    if (!effect) return;
    const Rules::EffectKind kind = Rules::KindOf(*effect);
    Sfx(Rules::EffectSound(kind));
    switch (kind) {
        case Rules::EffectKind::Snake: {
            IsSnakeAnimPlaying = true;
            // Marks this square as the one that raised the shared flag, so that OnDestroy does not
            // clear a bite running on another square.
            biting_ = true;
            player->ShowPicture(false);
            Snake* snake = gameObject().GetComponentInChildren<Snake>(true);
            const int id = snake ? snake->snakeId : 0;
            if (Rules::IsDoubleSnake(id)) _doubleSnake = engine::Ref<DoubleSnake>(dynamic_cast<DoubleSnake*>(snake));
            if (snake) snake->PlayBite();
            // The token starts for the tail at once, while its picture is hidden; only the picture
            // waits for the bite.
            player->SnakeBite(effect->to);
            StartCoroutine(BiteEnd(engine::Ref<Player>(player), engine::Ref<Snake>(snake), id));
            break;
        }
        case Rules::EffectKind::Slide: player->SlideDown(effect->to); break;
        case Rules::EffectKind::Ladder: player->ClimbLadder(effect->to); break;
        case Rules::EffectKind::None: return;
    }
    // The arrival counted the token on this square, and the effect now carries it off. Without
    // this, later arrivals would be laid out for a token that has left.
    playerCount = Rules::LeaveSharedSquare(playerCount);
}

engine::Routine Grid::BiteEnd(engine::Ref<Player> player, engine::Ref<Snake> snake, int snakeId) {
    // The token stays hidden for a minimum time, then until the bite animation reports its end.
    if (Rules::IsDoubleSnake(snakeId)) {
        // A double snake's bite ends with its lower body, so that part's flag is watched instead
        // of the snake's own.
        engine::Ref<LowerSnakeBody> lower;
        if (auto* d = dynamic_cast<DoubleSnake*>(snake.get())) lower = d->lowerSnakeBody;
        co_await engine::Wait::Seconds(Rules::BiteMinimumWait(snakeId));
        // Only the authored animation ends the bite; a snake that is gone cannot.
        // Built before the co_await: GCC 12 destroys a capturing lambda written inside co_await twice.
        auto bitten = engine::Wait::Until([lower] { return !lower || lower->isAnimEnd; });
        co_await bitten;
        if (auto* p = player.get()) p->ShowPicture(true);
        // Cleared for the next bite, which would otherwise find the flag still set and end after
        // the minimum wait.
        if (auto* l = lower.get()) l->isAnimEnd = false;
    } else {
        co_await engine::Wait::Seconds(Rules::BiteMinimumWait(snakeId));
        auto bitten = engine::Wait::Until([snake] { return !snake || snake->isAnimEnd; });
        co_await bitten;
        if (auto* p = player.get()) p->ShowPicture(true);
        // Reset for the same reason as in the double snake's branch.
        if (auto* s = snake.get()) s->isAnimEnd = false;
    }
    biting_ = false;
    IsSnakeAnimPlaying = false;
}

void Grid::OnDestroy() {
    // A board removed in the middle of a bite leaves no bite playing behind it.
    if (biting_) IsSnakeAnimPlaying = false;
}

nlohmann::json Grid::Describe() const {
    return {{"index", index},     {"playerCount", playerCount}, {"IsLadder", IsLadder},     {"ladderClimbIndex", ladderClimbIndex},
            {"IsSnake", IsSnake}, {"snakeBiteIndex", snakeBiteIndex}, {"IsSlide", IsSlide}, {"slideIndex", slideIndex}};
}

}  // namespace Snakes_Ladder::Scripts::Entity

PARLOR_PROCESS_RESET("snakes: snake animation", Games, Snakes_Ladder::Scripts::Entity::Grid::IsSnakeAnimPlaying = false)
