#include "games/wickora/entity/Player.h"

#include "engine/core/Time.h"
#include "games/dice_race/SquareStack.h"
#include "games/wickora/core/AudioManager.h"
#include "games/wickora/core/LevelManager.h"
#include "games/wickora/core/PlayerManager.h"
#include "games/wickora/entity/Grid.h"
#include "games/wickora/entity/GridManager.h"
#include "games/wickora/entity/UiPlace.h"
#include "games/wickora/rules/EventTable.h"
#include "games/wickora/rules/MatchTypes.h"

namespace Wickora::Scripts::Entity {

using Core::LevelManager;
using Core::PlayerManager;
using engine::Vector2;

namespace {
// Compared with a squared distance, so it stands for 0.00001 world units. Move places the token
// exactly on its step when it gets there, which is why such a small tolerance is enough.
constexpr float kArrived = 1e-10f;
// A token that stops where the other already stands is raised by this much, so both show.
constexpr DiceRace::StackRule kSharedCell[] = {{1, {std::nullopt, 0.2f, 0}, std::nullopt}};

float Dist2(Vector2 a, Vector2 b) {
    Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

GridManager* Board() {
    auto* pm = PlayerManager::Instance.get();
    return pm ? pm->currentGridManager.get() : nullptr;
}

}  // namespace

void Player::Awake() { playerTransform = engine::Ref<engine::GameObject>(gameObject().Find("Player")); }

void Player::OnEnable() {
    // Set up on first activation, when both tokens of the match are already in play.
    if (setUp_) return;
    setUp_ = true;
    // This token's ring goes off first and the active player's goes on after it, so the order also
    // works when this token is the active one.
    ShowRing(false);
    if (auto* pm = PlayerManager::Instance.get())
        if (auto* active = pm->GetActivePlayer()) active->ShowRing(true);
    wayCount = 1;
    isMoveAllowed = false;
    _towards = Position();
}

engine::Image* Player::picture() const {
    auto* t = playerTransform.get();
    return t ? t->GetComponent<engine::Image>() : nullptr;
}

engine::Animator* Player::walkAnimator() const {
    auto* t = playerTransform.get();
    return t ? t->GetComponent<engine::Animator>() : nullptr;
}

void Player::ShowRing(bool on) {
    if (auto* r = ring.get()) r->SetActive(on);
}

Vector2 Player::Position() const { return WorldPositionOf(gameObject()); }

void Player::SetPosition(Vector2 world) { SetWorldPosition(gameObject(), world); }

void Player::SetPlayerPosition() {
    // Undoes the picture offset that Grid::CheckGridStatus adds on landing.
    if (auto* t = playerTransform.get()) t->rect.anchoredPosition.y = 0;
}

void Player::PlayOutcome(const DiceRace::RollOutcome& outcome) {
    moves_ = outcome.moves;
    if (moves_.empty()) return;
    StartMove(0);
}

// Adding 1 to the index instead of subtracting from the size keeps this correct for an empty list,
// where 0 + 1 < 0 is false and the result is null. The pointer refers into moves_, so it must not
// be kept past the next PlayOutcome.
const DiceRace::Move* Player::NextMove() const { return moveIndex_ + 1 < moves_.size() ? &moves_[moveIndex_ + 1] : nullptr; }

// Sets the target and lets Update do the walking. The target cell becomes currentGrid right away,
// before the token gets there, so other code must also look at isMoveAllowed to know whether the
// token stands on it.
void Player::StartMove(size_t moveIndex) {
    GridManager* gm = Board();
    if (!gm || moveIndex >= moves_.size()) return;
    moveIndex_ = moveIndex;
    waypoint_ = 0;
    const DiceRace::Move& m = moves_[moveIndex];
    progressWayCount = m.to;
    const bool home = m.effect && m.effect->sendsHome;
    if (home) {
        auto* pm = PlayerManager::Instance.get();
        auto* h = pm ? pm->homeTransform.get() : nullptr;
        _towards = h ? WorldPositionOf(*h) : Position();
        // Home is a place beside the track, not a cell. With no current grid, the overlap check is
        // skipped on arrival and the index falls back to 0.
        currentGrid = nullptr;
    } else {
        Grid* target = gm->At(m.to);
        _towards = target ? target->WorldPosition() : Position();
        currentGrid = engine::Ref<Grid>(target);
    }
    ShowRing(false);
    isMoveAllowed = true;
}

void Player::PlayerIsOut(int index) {
    const DiceRace::Move* next = NextMove();
    if (!next) return;
    (void)index;  // always the start
    wayCount = 1;
    StartMove(moveIndex_ + 1);
}

void Player::ExtraRuns(int index) {
    const DiceRace::Move* next = NextMove();
    // A call that doesn't name the target of the roll's next move is ignored, so the cell can't
    // send the token anywhere the match didn't decide.
    if (!next || next->to != index) return;
    StartMove(moveIndex_ + 1);
}

void Player::Update() {
    if (isMoveAllowed) Move();
}

// One frame of travel. With waypoints 5, 6, 7 and target 7, the token heads for 5, plays a
// footstep there, heads for 6, plays another, then heads for 7. The loop stops before the last
// waypoint, so arrival there is left to the check against _towards at the end. A token that is out
// skips all this and goes straight to _towards.
void Player::Move() {
    GridManager* gm = Board();
    if (!gm || moveIndex_ >= moves_.size()) return;
    const DiceRace::Move& m = moves_[moveIndex_];
    Vector2 step = _towards;
    if (!isOut) {
        // Along the track: every cell of the walk in turn, with a footstep at each one passed.
        while (waypoint_ + 1 < m.waypoints.size()) {
            Grid* cell = gm->At(m.waypoints[waypoint_]);
            if (!cell || Dist2(Position(), cell->WorldPosition()) >= kArrived) break;
            Core::Sfx("PuckMove");
            ++waypoint_;
        }
        // A move without waypoints goes directly to its target cell.
        wayCount = waypoint_ < m.waypoints.size() ? m.waypoints[waypoint_] : m.to;
        if (Grid* cell = gm->At(wayCount)) step = cell->WorldPosition();
    }
    const Vector2 pos = Position();
    const Vector2 d = step - pos;
    const float len = d.Length();
    const float most = _speed * engine::Time::deltaTime;
    // Snapping to the step when it is within this frame's reach prevents overshooting, and the
    // zero test avoids dividing by a zero length. At speed 1.5 and a frame of 0.02 seconds the
    // reach is 0.03, so with 0.5 to go the token covers 6 percent of the way.
    SetPosition(len <= most || len == 0 ? step : pos + d * (most / len));
    if (Dist2(Position(), _towards) < kArrived) CheckTargetReach();
}

void Player::CheckTargetReach() {
    auto* pm = PlayerManager::Instance.get();
    auto* lm = LevelManager::Instance.get();
    if (!pm || !lm) return;
    wayCount = progressWayCount;
    Core::StopSfx("PuckMove");
    isMoveAllowed = false;
    CheckPlayerOverlap();
    Grid* cell = currentGrid.get();
    currentPlayerIndex = cell ? cell->index : 0;
    // The token only reports where it is; the match's director says whether it finished and
    // whether the match is over (and the seat manager shows the finish).
    const DiceRace::RaceDirector::Arrival arrival = pm->TokenArrived(token);
    if (isOut) {
        currentPlayerIndex = 0;
        pm->ToggleAnimator(false);
        isOut = false;
        wayCount = 1;
        EndOfRoll();
        return;
    }
    if (cell) cell->CheckGridStatus(this);
    if (arrival.matchOver) pm->ShowMatchEnd();
}

void Player::EndOfRoll() {
    if (auto* pm = PlayerManager::Instance.get()) pm->SettleRoll();
}

void Player::CheckPlayerOverlap() {
    auto* pm = PlayerManager::Instance.get();
    Grid* cell = currentGrid.get();
    if (!pm || !cell) return;
    int others = 0;
    for (int t : pm->activePlayers()) {
        Player* o = pm->TokenOf(t);
        // A token still travelling already has its target as currentGrid, so the isMoveAllowed
        // test is what limits the count to tokens at rest.
        if (o && o != this && o->currentGrid.get() == cell && !o->isMoveAllowed) ++others;
    }
    const DiceRace::StackOutcome out = DiceRace::StackOnArrival(cell->playerCount, others, kSharedCell);
    cell->playerCount = out.playerCount;
    // Lifts the whole token, by 0.2 world units or 20 interface units under the rule above. The
    // walk has already ended, so Move doesn't pull it back to the centre.
    if (out.arriving.raise != 0) SetPosition(Position() + Vector2{0, out.arriving.raise});
}

nlohmann::json Player::Describe() const {
    Vector2 p = Position();
    auto* t = playerTransform.get();
    return {{"token", token},
            {"name", name},
            {"currentPlayerIndex", currentPlayerIndex},
            {"progressWayCount", progressWayCount},
            {"isOut", isOut},
            {"isMoveAllowed", isMoveAllowed},
            {"playerOrder", playerOrder},
            {"position", {p.x, p.y}},
            {"imageOffset", t ? t->rect.anchoredPosition.y : 0}};
}

}  // namespace Wickora::Scripts::Entity
