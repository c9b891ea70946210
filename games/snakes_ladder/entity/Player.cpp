/*
 * Moves a token over the board frame by frame and reports when it comes to rest. Walk follows a
 * list of waypoints, while the snake, ladder and slide calls set a flag and head straight for one
 * square. Update advances either kind of move by speed and frame time, and Arrive ends it and
 * raises OnArrived. The target is stored in progressWayCount and currentGrid as soon as a move
 * starts, not when it ends.
 */
#include "games/snakes_ladder/entity/Player.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "games/snakes_ladder/entity/Grid.h"
#include "games/snakes_ladder/entity/GridManager.h"
#include "games/snakes_ladder/entity/Sound.h"

namespace Snakes_Ladder::Scripts::Entity {

using engine::Vector2;

namespace {
// Compared with squared distances, so it stands for 0.00001 board units.
constexpr float kArrived = 1e-10f;

float Dist2(Vector2 a, Vector2 b) {
    Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}
}  // namespace

void Player::Awake() {
    _initialPosition = gameObject().rect.localPosition;
    ShowRing(false);
    wayCount = 1;
    isMoveAllowed = false;
    _towards = Position();
    playerTransform = engine::Ref<engine::GameObject>(gameObject().Find("Player"));
}

engine::SpriteRenderer* Player::picture() const {
    auto* t = playerTransform.get();
    return t ? t->GetComponent<engine::SpriteRenderer>() : nullptr;
}

engine::Animator* Player::walkAnimator() const {
    auto* t = playerTransform.get();
    return t ? t->GetComponent<engine::Animator>() : nullptr;
}

void Player::ShowPicture(bool on) {
    if (auto* pic = picture()) pic->SetEnabled(on);
}

void Player::ShowRing(bool on) {
    if (auto* r = ring.get()) r->SetActive(on);
}

void Player::SetScale(float s) {
    gameObject().rect.localScale = {s, s, 1};
    // Sprites are drawn at their own object's scale, so the picture and ring follow the token.
    if (auto* t = playerTransform.get()) t->rect.localScale = {s, s, 1};
    if (auto* r = ring.get()) r->rect.localScale = {s, s, 1};
}

Vector2 Player::Position() const { return WorldPositionOf(gameObject()); }

void Player::SetPlayerPosition() {
    if (auto* t = playerTransform.get()) t->rect.localPosition.y = 0;
}

// For waypoints 4, 5, 6, 7 wayCount becomes 4 and progressWayCount 7 right away. With no board, no
// waypoints or an unknown target nothing changes, so no arrival follows either.
void Player::Walk(const std::vector<int>& waypoints) {
    GridManager* gm = board.get();
    Grid* target = gm && !waypoints.empty() ? gm->At(waypoints.back()) : nullptr;
    if (!target) return;
    path_ = waypoints;
    pathIndex_ = 0;
    wayCount = path_.front();
    progressWayCount = path_.back();
    _towards = target->WorldPosition();
    currentGrid = engine::Ref<Grid>(target);
    isMoveAllowed = true;
}

void Player::StartStraightMove(int index) {
    GridManager* gm = board.get();
    Grid* target = gm ? gm->At(index) : nullptr;
    if (!target) return;
    progressWayCount = index;
    _towards = target->WorldPosition();
    currentGrid = engine::Ref<Grid>(target);
    ShowRing(false);
    isMoveAllowed = true;
}

void Player::SnakeBite(int index) {
    // The flag makes straightMove() true, so Update ignores waypoints and steers for _towards.
    isBitBySnake = true;
    StartStraightMove(index);
}

void Player::ClimbLadder(int index) {
    isLadderClimb = true;
    StartStraightMove(index);
}

void Player::SlideDown(int index) {
    isSliderslide = true;
    StartStraightMove(index);
}

void Player::MoveTowards(Vector2 target, float step) {
    Vector2 pos = Position();
    Vector2 d = target - pos;
    float len = d.Length();
    // The last step lands exactly on the target instead of passing it, which the tiny arrival
    // tolerance depends on. At speed 3 and a frame of 0.02 s the step is 0.06, so a remaining 0.04
    // ends on the target. A zero distance also takes this branch and avoids dividing by zero.
    Vector2 next = (len <= step || len == 0) ? target : pos + d * (step / len);
    // The step is worked out in world positions, but the token stores a position relative to its
    // parent.
    Vector2 parent = gameObject().parent() ? WorldPositionOf(*gameObject().parent()) : Vector2{};
    auto& lp = gameObject().rect.localPosition;
    lp.x = next.x - parent.x;
    lp.y = next.y - parent.y;
}

void Player::Update() {
    if (!isMoveAllowed) return;
    GridManager* gm = board.get();
    if (!gm) return;
    const float step = _speed * engine::Time::deltaTime;
    if (straightMove()) {
        MoveTowards(_towards, step);
    } else {
        Grid* next = pathIndex_ < path_.size() ? gm->At(path_[pathIndex_]) : nullptr;
        // The last waypoint is left out here: reaching it is an arrival, handled below, and makes
        // no footstep.
        if (next && pathIndex_ + 1 < path_.size() && Dist2(Position(), next->WorldPosition()) < kArrived) {
            Sfx("PuckWalk");
            wayCount = path_[++pathIndex_];
            next = gm->At(wayCount);
        }
        // If the waypoint has no square, the token heads for the final target instead.
        MoveTowards(next ? next->WorldPosition() : _towards, step);
    }
    gameObject().rect.localPosition.z = 0;
    if (Dist2(Position(), _towards) < kArrived) Arrive();
}

// All move state is cleared before the event, because a listener may start the next move within
// the call. Clearing afterwards would wipe out the flag and isMoveAllowed that move had just set.
void Player::Arrive() {
    isBitBySnake = isLadderClimb = isSliderslide = false;
    wayCount = progressWayCount;
    path_.clear();
    isMoveAllowed = false;
    OnArrived.Invoke(*this);
}

nlohmann::json Player::Describe() const {
    Vector2 p = Position();
    auto* pic = picture();
    return {{"seat", seat},
            {"name", name},
            {"progressWayCount", progressWayCount},
            {"wayCount", wayCount},
            {"isMoveAllowed", isMoveAllowed},
            {"scale", scale()},
            {"position", {p.x, p.y}},
            {"pictureShown", pic && pic->enabled()},
            {"sprite", pic ? pic->sprite : ""}};
}

}  // namespace Snakes_Ladder::Scripts::Entity
