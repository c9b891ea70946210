#include "games/snakes_ladder/entity/GridManager.h"

#include <cmath>
#include <numbers>

#include "engine/anim/Animator.h"
#include "engine/world/WorldObjects.h"
#include "games/snakes_ladder/entity/Grid.h"
#include "games/snakes_ladder/entity/Snake.h"
#include "games/snakes_ladder/rules/SnakeAnimations.h"

namespace Snakes_Ladder::Scripts::Entity {

using engine::GameObject;
using engine::Vector2;

namespace {
constexpr int kBoardOrder = -10;
constexpr int kLadderOrder = -6;
constexpr int kSlideOrder = -5;
constexpr int kSnakeOrder = -4;
constexpr int kNumbersOrder = -3;  // above what crosses the squares, under the tokens
constexpr float kBiteLength = 1.0f;
constexpr float kHeadLength = 0.6f;

// Rotation (degrees) that turns a picture drawn bottom-to-top so that it points from `from` to `to`.
float Heading(Vector2 from, Vector2 to) {
    // Zero degrees is straight up and positive angles turn to the left, hence the minus: a target
    // to the right gives -90, one to the left 90.
    Vector2 d = to - from;
    return static_cast<float>(std::atan2(-d.x, d.y) * 180.0 / std::numbers::pi);
}

// A picture stretched between two squares, as a child of `parent` at their midpoint.
GameObject* Span(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 parentPos, Vector2 bottom, Vector2 top,
                 float width, int order) {
    auto* go = GameObject::Create(name, parent);
    Vector2 mid = (bottom + top) * 0.5f;
    // The parent's world position is taken off to get a local one. With the ends at (0,0) and
    // (0,4) and the parent at the upper end, the picture sits at (0,-2) and is 4 long.
    go->rect.localPosition = {mid.x - parentPos.x, mid.y - parentPos.y, 0};
    go->rect.rotation = Heading(bottom, top);
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->sprite = sprite;
    sr->size = {width, (top - bottom).Length()};
    sr->sortingOrder = order;
    return go;
}

// A state that sways the object it animates and fires `onEnd` at its end.
engine::Animator::State Sway(engine::Ref<GameObject> obj, float base, float length, float degrees, std::function<void()> onEnd) {
    engine::Animator::State st;
    st.length = length;
    // As t runs from 0 to 1 this makes two full swings that fade out, ending back at base. With 6
    // degrees, t = 0.125 gives a full sine times 0.875, or 5.25 degrees.
    st.sample = [obj, base, degrees](float t) {
        if (auto* o = obj.get()) o->rect.rotation = base + degrees * std::sin(t * 4 * static_cast<float>(std::numbers::pi)) * (1 - t);
    };
    if (onEnd) st.events.push_back({length, "AnimationEnd", std::move(onEnd)});
    return st;
}

// Swells the object to 1.35 times its size halfway through and returns it to 1 at the end.
engine::Animator::State Gulp(engine::Ref<GameObject> obj, float length, std::function<void()> onEnd) {
    engine::Animator::State st;
    st.length = length;
    st.sample = [obj](float t) {
        float s = 1 + 0.35f * std::sin(t * static_cast<float>(std::numbers::pi));
        if (auto* o = obj.get()) o->rect.localScale = {s, s, 1};
    };
    if (onEnd) st.events.push_back({length, "AnimationEnd", std::move(onEnd)});
    return st;
}

void BuildSnake(Grid& head, Vector2 headPos, Vector2 tailPos, int snakeId) {
    const auto* anim = Rules::FindSnakeAnimation(snakeId);
    const bool isDouble = Rules::IsDoubleSnake(snakeId);
    // The tail is passed as the bottom and the head as the top. The snake becomes a child of the
    // head square, where CheckGridStatus looks for it.
    GameObject* go = Span(&head.gameObject(), "Snake", "snake/" + std::to_string(snakeId), headPos, tailPos, headPos,
                          isDouble ? 0.9f : 0.7f, kSnakeOrder);
    Snake* snake = isDouble ? go->AddComponent<DoubleSnake>() : go->AddComponent<Snake>();
    snake->snakeId = snakeId;
    auto* body = go->AddComponent<engine::Animator>();
    snake->snakeAnimator = engine::Ref<engine::Animator>(body);
    auto* headObj = GameObject::Create("SnakeHead", go);
    headObj->rect.localPosition = {0, 0, 0};
    auto* headAnim = headObj->AddComponent<engine::Animator>();
    snake->snakeHead = engine::Ref<engine::Animator>(headAnim);
    if (!anim) return;

    // The callbacks hold a Ref and test it, so they do nothing once the snake is gone.
    engine::Ref<Snake> self(snake);
    std::function<void()> end = [self] {
        if (auto* s = self.get()) s->DetectAnimationEnd();
    };
    if (isDouble) {
        auto* lowerObj = GameObject::Create("LowerSnakeBody", go);
        auto* lower = lowerObj->AddComponent<LowerSnakeBody>();
        auto* ds = static_cast<DoubleSnake*>(snake);
        ds->lowerSnakeBody = engine::Ref<LowerSnakeBody>(lower);
        engine::Ref<DoubleSnake> dref(ds);
        // Replaces the plain callback: a double snake must also notify its lower body, the part
        // BiteEnd waits for.
        end = [dref] {
            if (auto* d = dref.get()) {
                d->DoubleSnakeAnimationEnd();
                if (auto* l = d->lowerSnakeBody.get()) l->DetectAnimationEnd();
            }
        };
    }
    engine::Ref<GameObject> obj(go);
    // Just one state carries the end callback. It is the body state, unless the head state is
    // played on the body too; then the body state gets none.
    body->AddState(anim->bodyState, Sway(obj, go->rect.rotation, kBiteLength, 6, anim->headOnBody ? nullptr : end));
    if (anim->headOnBody) {
        // This snake plays its head state on the body, so that state ends the bite.
        body->AddState(anim->headState, Sway(obj, go->rect.rotation, kBiteLength, 8, end));
    } else {
        headAnim->AddState(anim->headState, Gulp(engine::Ref<GameObject>(headObj), kHeadLength, nullptr));
    }
}
}  // namespace

// Rows run in alternating directions, starting at the lower left. Square 1 is at (-4.5,-4.5), 10
// at (4.5,-4.5), 11 directly above it at (4.5,-3.5), and 100 at (-4.5,4.5). Index 0 or less gives
// the start, below the board.
Vector2 SquareLocalPosition(int index) {
    if (index <= 0) return {0, -5.8f};
    const int row = (index - 1) / 10;
    int col = (index - 1) % 10;
    if (row % 2 == 1) col = 9 - col;
    return {(-4.5f + static_cast<float>(col)) * kSquareSize, (-4.5f + static_cast<float>(row)) * kSquareSize};
}

// Returns null outside the board, which callers use as their range check.
Grid* GridManager::At(int index) const {
    if (index < 0 || index >= static_cast<int>(gridList.size())) return nullptr;
    return gridList[static_cast<size_t>(index)].get();
}

nlohmann::json GridManager::Describe() const {
    return {{"name", board.name}, {"index", board.index}, {"positions", gridList.size()}};
}

GridManager* BuildBoard(GameObject* parent, const Rules::Board& board) {
    auto* root = GameObject::Create("Board_" + board.name, parent);
    auto* gm = root->AddComponent<GridManager>();
    gm->board = board;
    auto* pic = root->AddComponent<engine::SpriteRenderer>();
    pic->sprite = "board/snakes_ladder";
    // The picture keeps a frame around its 10 x 10 squares: 104 units across for 100 of squares.
    pic->size = {10.4f * kSquareSize, 10.4f * kSquareSize};
    pic->sortingOrder = kBoardOrder;
    auto* numbers = GameObject::Create("numbers", root)->AddComponent<engine::SpriteRenderer>();
    numbers->sprite = "board/snakes_ladder/numbers";
    numbers->size = pic->size;
    numbers->sortingOrder = kNumbersOrder;

    const Vector2 rootPos = WorldPositionOf(*root);
    for (int i = 0; i < Rules::kPositionCount; ++i) {
        auto* sq = GameObject::Create("Grid_" + std::to_string(i), root);
        Vector2 p = SquareLocalPosition(i);
        sq->rect.localPosition = {p.x, p.y, 0};
        auto* g = sq->AddComponent<Grid>();
        g->index = i;
        const auto& data = board.gridList[static_cast<size_t>(i)];
        g->IsLadder = data.IsLadder;
        g->ladderClimbIndex = data.ladderClimbIndex;
        g->IsSnake = data.IsSnake;
        g->snakeBiteIndex = data.snakeBiteIndex;
        g->IsSlide = data.IsSlide;
        g->slideIndex = data.slideIndex;
        sq->AddComponent<engine::BoxCollider2D>()->size = {kSquareSize, kSquareSize};
        gm->gridList.emplace_back(g);
    }

    auto world = [&](int i) { return rootPos + SquareLocalPosition(i); };
    int n = 0;
    for (auto& l : board.ladders)
        Span(root, "Ladder_" + std::to_string(l.from), "ladder/" + std::to_string(n++ % 3 + 1), rootPos, world(l.from), world(l.to), 0.55f,
             kLadderOrder);
    n = 0;
    for (auto& s : board.slides) {
        auto* go = Span(root, "Slide_" + std::to_string(s.from), "slide/" + std::to_string(n % 3 + 1), rootPos, world(s.to), world(s.from),
                        0.6f, kSlideOrder);
        go->AddComponent<Slide>()->slideId = ++n;
    }
    for (auto& s : board.snakes) {
        Grid* head = gm->At(s.from);
        if (head) BuildSnake(*head, world(s.from), world(s.to), s.snakeId);
    }
    return gm;
}

}  // namespace Snakes_Ladder::Scripts::Entity
