// How the seat manager plays out what the match decided: rolls, moves, effects,
// finishes and lost turns.
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "games/dice_race/Dice.h"
#include "games/snakes_ladder/core/AudioManager.h"
#include "games/snakes_ladder/core/LevelManager.h"
#include "games/snakes_ladder/core/PlayerManager.h"
#include "games/snakes_ladder/entity/Dice.h"
#include "games/snakes_ladder/entity/Grid.h"
#include "games/snakes_ladder/entity/GridManager.h"
#include "games/snakes_ladder/entity/Player.h"
#include "games/snakes_ladder/rules/FinishLayout.h"
#include "games/snakes_ladder/rules/SharedSquareLayout.h"
#include "games/snakes_ladder/rules/SnakesMatch.h"

namespace Snakes_Ladder::Scripts::Core {

using Entity::Dice;
using Entity::Player;

namespace {
// Token positions are in board units, but shiftX arrives in interface units: a shift of 25 moves
// the token 0.25.
constexpr float kInterfaceUnitsPerBoardUnit = 100.0f;
constexpr const char* kExhaustedLog = "player's turn is exhausted";

// Adjusts a token that already stands on its square. An unset scale leaves the size alone. The
// offsets are added to the current position, so applying the same placement twice would move the
// token twice. Only shiftX is converted; raise is added as it is.
void Apply(Player& p, const DiceRace::Placement& place) {
    if (place.scale) p.SetScale(*place.scale);
    auto& pos = p.gameObject().rect.localPosition;
    pos.y += place.raise;
    pos.x += place.shiftX / kInterfaceUnitsPerBoardUnit;
}
}  // namespace

void PlayerManager::OnDieClicked(Dice& die) {
    auto* lm = LevelManager::Instance.get();
    if (!lm) return;
    const int active = match().ActiveSeat();
    if (lm->AgainstComputer() && active == 1) return;  // the computer's die
    if (!LevelManager::IsGameRunning || !die.isDiceTurn) return;
    ShowHighlight(active, false);
    StopSfx("clock_tick");
    Sfx("DiceRoll");
    RollDie(die);
}

// The die has waited out its delay and checked its own turn before raising this, so only the state
// of the match is tested here.
void PlayerManager::OnComputerTurn(Dice& die) {
    if (!matchRunning()) return;
    Sfx("DiceRoll");
    RollDie(die);
}

// The number is drawn before the animation starts; the die only shows it. Faces count from 0 and
// numbers from 1, so a 4 goes in as index 3 and comes back through OnRolled as 4.
void PlayerManager::RollDie(Dice& die) {
    auto* lm = LevelManager::Instance.get();
    if (!lm) return;
    const int number = DiceRace::DrawFace([](int a, int b) { return engine::Random::Range(a, b); });
    lm->RolledDiceNumber = number;
    // The roll is carried by the seat manager, which stays active while the play screen is covered.
    StartCoroutine(die.DiceRoll(DiceRace::FaceIndex(number), die.matchId));
}

void PlayerManager::OnDieRolled(int number) {
    // The animation can outlast the match; its number is then dropped.
    if (!matchRunning()) return;
    if (auto* lm = LevelManager::Instance.get()) lm->RandomPlayerMove(number);
}

void PlayerManager::PlayRoll(int number) {
    auto* lm = LevelManager::Instance.get();
    Player* p = GetActivePlayer();
    Entity::GridManager* gm = lm ? lm->currentGridManager.get() : nullptr;
    if (!p || !gm || !running_) return;
    const DiceRace::RollOutcome* out = director.Roll(number);
    if (!out) return;
    p->SetScale(1);
    if (!out->moved) {
        // Square 100 is reached only by the exact number: the roll is lost.
        p->ShowRing(false);
        ToggleAnimator(false);
        TogglePlayer(director.Settle());
        return;
    }
    if (auto* here = gm->At(p->progressWayCount)) here->playerCount = Rules::LeaveSharedSquare(here->playerCount);
    ToggleAnimator(true);
    p->ShowRing(false);
    p->Walk(out->moves.front().waypoints);
}

void PlayerManager::OnTokenArrived(Player& token) {
    auto* lm = LevelManager::Instance.get();
    if (!lm) return;
    const DiceRace::RaceDirector::Arrival a = director.Arrived(token.seat);
    if (!a.accepted) return;
    if (a.finished) {
        token.SetScale(Rules::kFinishScale);
        Apply(token, Rules::FinishPlacement(a.finishCount));
        if (const std::string sound = Rules::FinishSound(lm->gameType); !sound.empty()) Sfx(sound);
        DeactivateSeat(token.seat);
    }
    if (a.matchOver) StartEndOfMatch();
    // A finished token no longer plays; square 100 has its own layout above.
    if (!a.finished) LayOutSharedSquare(token);

    Entity::Grid* square = token.currentGrid.get();
    if (!a.rests) {
        // The square's effect, resolved by the match, starts the next move.
        const DiceRace::CellEffect& effect = *a.next->effect;
        const Rules::EffectKind kind = Rules::KindOf(effect);
        if (kind == Rules::EffectKind::Ladder) lm->slideCheck = false;
        if (square) square->CheckGridStatus(&token, &effect);
        if (kind == Rules::EffectKind::Slide) {
            // Keeps the walking animation off for the slide.
            lm->slideCheck = true;
            ToggleAnimator(true);
        }
        return;
    }
    if (square) square->CheckGridStatus(&token, nullptr);
    lm->slideCheck = false;
    ToggleAnimator(false);
    TogglePlayer(director.Settle());
}

void PlayerManager::LayOutSharedSquare(Player& token) {
    Entity::Grid* square = token.currentGrid.get();
    if (!square) return;
    std::vector<Player*> others;
    for (int seat : match().activePlayers()) {
        Player* p = TokenOfSeat(seat);
        if (p && p != &token && !p->isMoveAllowed && p->progressWayCount == token.progressWayCount) others.push_back(p);
    }
    auto out = Rules::LayoutSharedSquare(square->playerCount, static_cast<int>(others.size()));
    square->playerCount = out.playerCount;
    Apply(token, out.arriving);
    for (auto& o : out.others)
        if (o.other >= 0 && o.other < static_cast<int>(others.size())) others[static_cast<size_t>(o.other)]->SetScale(o.scale);
}

void PlayerManager::TurnRanOut(int seat) {
    auto* lm = LevelManager::Instance.get();
    if (!lm || !matchRunning() || seat != match().ActiveSeat()) return;
    Player* active = GetActivePlayer();
    const DiceRace::TimeUp t = director.TurnRanOut();
    if (!t.accepted) return;
    if (t.missedMoveIndex >= 0) OnMissedMove.Invoke(t.missedMoveIndex, t.seat);
    if (active) active->ShowRing(false);
    if (t.forfeited) {
        engine::Log::Info(kExhaustedLog);
        Sfx("ToggleTurn");
        // The opponent is recorded as the finisher and leaves play.
        DeactivateSeat(t.next.seat);
        ShowWinScreen(false);
        return;
    }
    TogglePlayer(t.next);
}

DiceRace::TimerFrame PlayerManager::TimerFrame() const {
    auto* lm = LevelManager::Instance.get();
    Player* active = GetActivePlayer();
    const int seat = match().ActiveSeat();
    Dice* die = seat >= 0 ? dices[static_cast<size_t>(seat)].get() : nullptr;
    DiceRace::TimerFrame frame;
    frame.anyTokenPlaying = active && matchRunning();
    // From the roll until the turn passes the die is spent; a turn that ran out then would hand the move to the next seat.
    frame.activeTokenMoving = (active && active->isMoveAllowed) || (die && !die->isDiceTurn);
    frame.realTime = lm && lm->AgainstComputer();  // against the computer the timer runs on while paused
    frame.deltaTime = engine::Time::deltaTime;
    frame.unscaledDeltaTime = engine::Time::unscaledDeltaTime;
    return frame;
}

}  // namespace Snakes_Ladder::Scripts::Core
