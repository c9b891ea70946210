#include "games/snakes_ladder/entity/Dice.h"

#include <cmath>

#include "economy/catalogue/Designs.h"
#include "economy/catalogue/ProductManager.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "games/dice_race/Dice.h"

namespace Snakes_Ladder::Scripts::Entity {

namespace {
constexpr const char* kDefaultDesign = "Dice Default";
constexpr const char* kDefaultRoll = "Dice_Roll";

using Project::Scripts::Economy::Design;
using Project::Scripts::Economy::DesignGame;
using Project::Scripts::Economy::DesignKind;

// A design of this game's dice with a roll of its own; the others show the default design.
const Design* OwnRoll(const std::string& design) {
    const Design* d = Project::Scripts::Economy::FindDesign(design, DesignGame::SnakesLadder, DesignKind::Dice);
    return d && d->rollState ? d : nullptr;
}

}  // namespace

std::string Dice::RollState(const std::string& design) {
    const auto* d = OwnRoll(design);
    return d ? d->rollState : kDefaultRoll;
}

std::vector<std::string> Dice::Faces(const std::string& design) {
    std::string d = OwnRoll(design) ? design : kDefaultDesign;
    std::vector<std::string> out;
    for (int f = 1; f <= DiceRace::kFaceCount; ++f) out.push_back(d + "/" + std::to_string(f));
    return out;
}

std::string Dice::Design() const {
    if (count != 1) return kDefaultDesign;
    std::string current = Project::Scripts::Economy::ProductManager::GetCurrentDice();
    return OwnRoll(current) ? current : kDefaultDesign;
}

void Dice::Awake() {
    _initialPosition = gameObject().rect.anchoredPosition;
    _initialScale = gameObject().rect.localScale;
    if (diceSprites.empty()) diceSprites = Faces(kDefaultDesign);
    auto* anim = diceAnimator.get();
    if (!anim) return;
    engine::Ref<Dice> self(this);
    std::vector<std::pair<std::string, std::string>> states{{kDefaultRoll, kDefaultDesign}};
    for (const auto* d : Project::Scripts::Economy::ShopDesigns(DesignGame::SnakesLadder, DesignKind::Dice))
        if (d->rollState) states.emplace_back(d->rollState, d->name);
    for (auto& [state, design] : states) {
        engine::Animator::State st;
        st.length = 0.5f;
        st.loop = true;
        auto faces = Faces(design);
        // The faces tumble in a fixed order: the animation must not draw from the game's random numbers.
        st.sample = [self, faces](float t) {
            Dice* d = self.get();
            if (!d) return;
            if (auto* img = d->_diceImage.get()) img->sprite = faces[static_cast<size_t>(t * 11) % faces.size()];
            d->gameObject().rect.rotation = 25 * std::sin(t * 6.2831853f);
        };
        anim->AddState(state, std::move(st));
    }
    anim->SetEnabled(false);
}

void Dice::OnEnable() {
    if (auto* a = diceAnimator.get()) a->SetEnabled(false);
    gameObject().rect.anchoredPosition = _initialPosition;
    gameObject().rect.localScale = _initialScale;
    gameObject().rect.rotation = 0;
}

void Dice::AutoRollDice(engine::Component& host) { host.StartCoroutine(ComputerRoll(matchId)); }

engine::Routine Dice::ComputerRoll(int forMatch) {
    engine::Ref<Dice> self(this);
    co_await engine::Wait::Seconds(engine::Random::Range(0.7f, 5.0f));
    if (!self || forMatch != matchId || !isDiceTurn) co_return;
    OnComputerTurn.Invoke(*this);
}

engine::Routine Dice::DiceRoll(int index, int forMatch) {
    engine::Ref<Dice> self(this);
    isDiceTurn = false;
    const std::string design = Design();
    if (auto* a = diceAnimator.get()) {
        a->SetEnabled(true);
        a->Play(RollState(design));
    }
    co_await engine::Wait::Seconds(0.5);
    if (!self) co_return;
    if (auto* a = diceAnimator.get()) a->SetEnabled(false);
    gameObject().rect.rotation = 0;
    auto faces = Faces(design);
    if (auto* img = _diceImage.get(); img && index >= 0 && index < static_cast<int>(faces.size())) img->sprite = faces[static_cast<size_t>(index)];
    co_await engine::Wait::Seconds(0.2);
    if (!self || forMatch != matchId) co_return;
    OnRolled.Invoke(index + 1);
}

nlohmann::json Dice::Describe() const {
    auto* img = _diceImage.get();
    return {{"seat", seat}, {"count", count}, {"isDiceTurn", isDiceTurn}, {"design", Design()}, {"sprite", img ? img->sprite : ""}};
}

}  // namespace Snakes_Ladder::Scripts::Entity
