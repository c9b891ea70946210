/*
 * Animates one seat's die and reports the result through events, without drawing the number
 * itself. On the computer's turn AutoRollDice waits a random time and raises OnComputerTurn; the
 * listener then runs DiceRoll, which ends in OnRolled. Both routines can outlive the die or its
 * match, so they check a Ref to the die and the match number after waiting.
 */
#include "games/snakes_ladder/entity/Dice.h"

#include "economy/catalogue/ProductManager.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"

namespace Snakes_Ladder::Scripts::Entity {

namespace {
const DiceRace::DiceDesigns kDesigns{Project::Scripts::Economy::DesignGame::SnakesLadder, "Dice Default", "Dice_Roll",
                                     &Project::Scripts::Economy::ProductManager::GetCurrentDice};
}  // namespace

Dice::Dice() : RollingDice(kDesigns) {}

std::string Dice::RollState(const std::string& design) { return kDesigns.RollState(design); }

std::vector<std::string> Dice::Faces(const std::string& design) { return kDesigns.Faces(design); }

void Dice::Awake() {
    // Kept so that OnEnable can put the die back in its place.
    _initialPosition = gameObject().rect.anchoredPosition;
    _initialScale = gameObject().rect.localScale;
    AddRollStates();
}

void Dice::OnEnable() {
    Settle();
    gameObject().rect.anchoredPosition = _initialPosition;
    gameObject().rect.localScale = _initialScale;
}

void Dice::AutoRollDice(engine::Component& host) { host.StartCoroutine(ComputerRoll(matchId)); }

engine::Routine Dice::ComputerRoll(int forMatch) {
    engine::Ref<Dice> self(this);
    co_await engine::Wait::Seconds(engine::Random::Range(0.7f, 5.0f));
    // During the delay the die may have gone, the match changed or the turn passed; each cancels
    // the roll.
    if (!self || forMatch != matchId || !isDiceTurn) co_return;
    OnComputerTurn.Invoke(*this);
}

engine::Routine Dice::DiceRoll(int index, int forMatch) {
    engine::Ref<Dice> self(this);
    co_await Tumble(index);
    if (!self) co_return;
    co_await engine::Wait::Seconds(0.2);
    if (!self || forMatch != matchId) co_return;
    // Face 0 reports 1 and face 5 reports 6.
    OnRolled.Invoke(index + 1);
}

nlohmann::json Dice::Describe() const {
    auto* img = _diceImage.get();
    return {{"seat", seat}, {"count", count}, {"isDiceTurn", isDiceTurn}, {"design", Design()}, {"sprite", img ? img->sprite : ""}};
}

}  // namespace Snakes_Ladder::Scripts::Entity
