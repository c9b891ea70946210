#include "games/wickora/entity/Dice.h"

#include "economy/catalogue/ProductManager.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "games/dice_race/Dice.h"
#include "games/wickora/core/AudioManager.h"
#include "games/wickora/core/LevelManager.h"
#include "games/wickora/core/PlayerManager.h"
#include "games/wickora/entity/CrickTimer.h"
#include "games/wickora/rules/MatchTypes.h"
#include "games/wickora/screens/ScreenManager.h"

namespace Wickora::Scripts::Entity {

using Core::LevelManager;
using Core::PlayerManager;

namespace {
const DiceRace::DiceDesigns kDesigns{Project::Scripts::Economy::DesignGame::Wickora, "Crick_Dice_Default", "New_Dice_Roll",
                                     &Project::Scripts::Economy::ProductManager::GetCurrentCrickDice};

int DrawIndex() {
    return DiceRace::FaceIndex(DiceRace::DrawFace([](int a, int b) { return engine::Random::Range(a, b); }));
}

void StopTimers() {
    auto* sm = Screens::ScreenManager::Instance.get();
    if (!sm) return;
    for (auto* t : {sm->timer1.get(), sm->timer2.get()})
        if (t) t->disallowTimer();
}
}  // namespace

Dice::Dice() : RollingDice(kDesigns) {}

void Dice::Awake() { AddRollStates(); }

void Dice::OnEnable() {
    // Undoes what the last roll left behind: DiceRoll ends with the parent animator off and the
    // dice at 1.3 times its size.
    Settle();
    if (auto* a = _parentAnimator.get()) a->SetEnabled(true);
    gameObject().rect.localScale = {1, 1, 1};
}

void Dice::OnDiceClicked() {
    auto* lm = LevelManager::Instance.get();
    auto* pm = PlayerManager::Instance.get();
    if (!lm || !pm || !pm->matchRunning()) return;
    if (lm->gameMode == Rules::kOnline && pm->playerTurnCount() == 1) return;  // the computer's turn
    // SetActiveDice sets this flag for the seat to move, so a tap on the other dice is ignored.
    if (!isDiceTurn) return;
    Core::StopSfx("clock_tick");
    StopTimers();
    const int active = pm->match().ActiveSeat();
    // The active seat can be negative when nobody is to move, so it is tested before serving as an
    // index.
    if (active >= 0)
        if (auto* frame = pm->profileHolderAnim[static_cast<size_t>(active)].get()) frame->SetActive(false);
    Roll();
}

void Dice::AutoRollDice() {
    // The match id is taken now, before the wait, so the coroutine can notice that another match
    // has begun meanwhile.
    if (auto* pm = PlayerManager::Instance.get()) pm->StartCoroutine(ComputerRoll(pm->matchId()));
}

engine::Routine Dice::ComputerRoll(int matchId) {
    // The coroutine is owned by PlayerManager and can outlast this dice, so the dice must be
    // checked before its members are used again.
    engine::Ref<Dice> self(this);
    // A float draw: the thinking time takes no integer queued for the dice.
    co_await engine::Wait::Seconds(engine::Random::Range(0.7f, 5.0f));
    auto* pm = PlayerManager::Instance.get();
    // The wait lasts from 0.7 to 5 seconds, long enough for the user to leave the match or start
    // another.
    if (!self || !pm || pm->matchId() != matchId || !pm->matchRunning()) co_return;
    Roll();
}

void Dice::Roll() {
    auto* pm = PlayerManager::Instance.get();
    if (!pm) return;
    Core::Sfx("DiceRoll");
    // Carried by the seat manager, which stays active when this dice's screen is covered.
    pm->StartCoroutine(DiceRoll(DrawIndex(), pm->matchId()));
}

engine::Routine Dice::DiceRoll(int index, int matchId) {
    engine::Ref<Dice> self(this);
    co_await Tumble(index);
    if (!self) co_return;
    if (auto* a = _parentAnimator.get()) a->SetEnabled(false);
    // The enlarged dice is held for 0.2 seconds before the token moves. The size stays until
    // OnEnable sets it back to 1.
    gameObject().rect.localScale = {1.3f, 1.3f, 1.3f};
    co_await engine::Wait::Seconds(0.2);
    auto* pm = PlayerManager::Instance.get();
    auto* lm = LevelManager::Instance.get();
    // The dice, the managers and the match are all checked again because the tumble and the pause
    // give them time to disappear or change.
    if (!self || !pm || !lm || pm->matchId() != matchId || !pm->matchRunning()) co_return;
    // The index counts from 0 and the roll from 1, so index 3 is passed on as a roll of 4.
    lm->RandomPlayerMove(index + 1);
}

nlohmann::json Dice::Describe() const {
    auto* img = _diceImage.get();
    return {{"token", token}, {"count", count}, {"isDiceTurn", isDiceTurn}, {"design", Design()}, {"sprite", img ? img->sprite : ""}};
}

}  // namespace Wickora::Scripts::Entity
