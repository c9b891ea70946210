#include "games/snakes_ladder/entity/Dice.h"

#include <cmath>

#include "economy/catalogue/Designs.h"
#include "economy/catalogue/ProductManager.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "games/dice_race/Dice.h"
#include "games/snakes_ladder/core/AudioManager.h"
#include "games/snakes_ladder/core/LevelManager.h"
#include "games/snakes_ladder/core/PlayerManager.h"

namespace Snakes_Ladder::Scripts::Entity {

using Core::LevelManager;
using Core::PlayerManager;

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

int DrawNumber() {
    return DiceRace::DrawFace([](int a, int b) { return engine::Random::Range(a, b); });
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

void Dice::OnDiceClicked() {
    auto* lm = LevelManager::Instance.get();
    auto* pm = PlayerManager::Instance.get();
    if (!lm || !pm) return;
    const int active = pm->order.GetActivePlayer();
    if (lm->AgainstComputer() && active == 1) return;  // the computer's die
    if (!LevelManager::IsGameRunning || !isDiceTurn) return;
    pm->ShowHighlight(active, false);
    Core::StopSfx("clock_tick");
    Core::Sfx("DiceRoll");
    Roll(DrawNumber());
}

void Dice::AutoRollDice() {
    auto* pm = PlayerManager::Instance.get();
    if (pm) pm->StartCoroutine(ComputerRoll(pm->matchId));
}

engine::Routine Dice::ComputerRoll(int matchId) {
    engine::Ref<Dice> self(this);
    co_await engine::Wait::Seconds(engine::Random::Range(0.7f, 5.0f));
    auto* pm = PlayerManager::Instance.get();
    if (!self || !pm || pm->matchId != matchId || !pm->matchRunning() || !isDiceTurn) co_return;
    Core::Sfx("DiceRoll");
    Roll(DrawNumber());
}

void Dice::Roll(int number) {
    auto* lm = LevelManager::Instance.get();
    auto* pm = PlayerManager::Instance.get();
    if (!lm || !pm) return;
    lm->RolledDiceNumber = number;
    // The roll is carried by the seat manager, which stays active while the play screen is covered.
    pm->StartCoroutine(DiceRoll(DiceRace::FaceIndex(number), pm->matchId));
}

engine::Routine Dice::DiceRoll(int index, int matchId) {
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
    auto* pm = PlayerManager::Instance.get();
    auto* lm = LevelManager::Instance.get();
    if (!pm || !lm || pm->matchId != matchId || !pm->matchRunning()) co_return;
    lm->RandomPlayerMove(index + 1);
}

nlohmann::json Dice::Describe() const {
    auto* img = _diceImage.get();
    return {{"seat", seat}, {"count", count}, {"isDiceTurn", isDiceTurn}, {"design", Design()}, {"sprite", img ? img->sprite : ""}};
}

}  // namespace Snakes_Ladder::Scripts::Entity
