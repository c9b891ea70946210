#include "games/snakes_ladder/entity/Player.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "games/snakes_ladder/core/AudioManager.h"
#include "games/snakes_ladder/core/LevelManager.h"
#include "games/snakes_ladder/core/PlayerManager.h"
#include "games/snakes_ladder/entity/Grid.h"
#include "games/snakes_ladder/entity/GridManager.h"
#include "games/snakes_ladder/rules/FinishLayout.h"
#include "games/snakes_ladder/rules/MoveRules.h"
#include "games/snakes_ladder/rules/SharedSquareLayout.h"

namespace Snakes_Ladder::Scripts::Entity {

using Core::LevelManager;
using Core::PlayerManager;
using engine::Vector2;

namespace {
constexpr float kArrived = 1e-10f;
constexpr float kInterfaceUnitsPerBoardUnit = 100.0f;

float Dist2(Vector2 a, Vector2 b) {
    Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

GridManager* Board() {
    auto* lm = LevelManager::Instance.get();
    return lm ? lm->currentGridManager.get() : nullptr;
}

void Apply(Player& p, const DiceRace::Placement& place) {
    if (place.scale) p.SetScale(*place.scale);
    auto& pos = p.gameObject().rect.localPosition;
    pos.y += place.raise;
    pos.x += place.shiftX / kInterfaceUnitsPerBoardUnit;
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

void Player::StartStraightMove(int index) {
    GridManager* gm = Board();
    Grid* target = gm ? gm->At(index) : nullptr;
    if (!target) return;
    progressWayCount = index;
    _towards = target->WorldPosition();
    currentGrid = engine::Ref<Grid>(target);
    ShowRing(false);
    isMoveAllowed = true;
}

void Player::SnakeBite(int index) {
    isBitBySnake = true;
    StartStraightMove(index);
}

void Player::ClimbLadder(int index) {
    isLadderClimb = true;
    StartStraightMove(index);
}

void Player::SlideDown(int index) {
    isSliderslide = true;
    if (auto* lm = LevelManager::Instance.get()) lm->slideCheck = true;
    StartStraightMove(index);
}

void Player::MoveTowards(Vector2 target, float step) {
    Vector2 pos = Position();
    Vector2 d = target - pos;
    float len = d.Length();
    Vector2 next = (len <= step || len == 0) ? target : pos + d * (step / len);
    Vector2 parent = gameObject().parent() ? WorldPositionOf(*gameObject().parent()) : Vector2{};
    auto& lp = gameObject().rect.localPosition;
    lp.x = next.x - parent.x;
    lp.y = next.y - parent.y;
}

void Player::Update() {
    if (!isMoveAllowed) return;
    GridManager* gm = Board();
    if (!gm) return;
    const float step = _speed * engine::Time::deltaTime;
    if (straightMove()) {
        MoveTowards(_towards, step);
    } else {
        Grid* next = wayCount <= progressWayCount ? gm->At(wayCount) : nullptr;
        if (next && Dist2(Position(), next->WorldPosition()) < kArrived) {
            Core::Sfx("PuckWalk");
            ++wayCount;
            next = wayCount <= progressWayCount ? gm->At(wayCount) : nullptr;
        }
        MoveTowards(next ? next->WorldPosition() : _towards, step);
    }
    gameObject().rect.localPosition.z = 0;
    if (Dist2(Position(), _towards) < kArrived) Arrive();
}

void Player::Arrive() {
    auto* lm = LevelManager::Instance.get();
    auto* pm = PlayerManager::Instance.get();
    isBitBySnake = isLadderClimb = isSliderslide = false;
    wayCount = progressWayCount;
    bool finished = false;
    if (lm && Rules::IsFinishSquare(progressWayCount)) {
        SetScale(Rules::kFinishScale);
        Apply(*this, Rules::FinishPlacement(lm->leaderBoardCount));
        lm->HandleFindIndex100();
        finished = true;
    }
    if (pm && pm->order.IsLastPlayerLeft()) pm->StartEndOfMatch();
    // A finished token no longer plays; square 100 has its own layout above.
    if (!finished) LayOutSharedSquare();
    isMoveAllowed = false;
    if (auto* g = currentGrid.get()) g->CheckGridStatus(this);
}

void Player::LayOutSharedSquare() {
    auto* pm = PlayerManager::Instance.get();
    Grid* square = currentGrid.get();
    if (!pm || !square) return;
    std::vector<Player*> others;
    for (int seat : pm->order.activePlayers) {
        Player* p = pm->TokenOfSeat(seat);
        if (p && p != this && !p->isMoveAllowed && p->progressWayCount == progressWayCount) others.push_back(p);
    }
    auto out = Rules::LayoutSharedSquare(square->playerCount, static_cast<int>(others.size()));
    square->playerCount = out.playerCount;
    Apply(*this, out.arriving);
    for (auto& o : out.others)
        if (o.other >= 0 && o.other < static_cast<int>(others.size())) others[static_cast<size_t>(o.other)]->SetScale(o.scale);
}

nlohmann::json Player::Describe() const {
    Vector2 p = Position();
    auto* pic = picture();
    return {{"seat", seat},
            {"name", name},
            {"progressWayCount", progressWayCount},
            {"wayCount", wayCount},
            {"isMoveAllowed", isMoveAllowed},
            {"winPosition", winPosition},
            {"exhaustCount", exhaustCount},
            {"scale", scale()},
            {"position", {p.x, p.y}},
            {"pictureShown", pic && pic->enabled()},
            {"sprite", pic ? pic->sprite : ""}};
}

}  // namespace Snakes_Ladder::Scripts::Entity
