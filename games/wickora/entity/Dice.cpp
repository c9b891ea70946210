#include "games/wickora/entity/Dice.h"

#include <cmath>

#include "economy/catalogue/Designs.h"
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
constexpr const char* kDefaultDesign = "Crick_Dice_Default";
constexpr const char* kDefaultRoll = "New_Dice_Roll";
namespace Economy = Project::Scripts::Economy;

// A cricket dice design with a roll of its own colour; any other value rolls and shows the default.
const Economy::Design* OwnRoll(const std::string& design) {
    const auto* d = Economy::FindDesign(design, Economy::DesignGame::Wickora, Economy::DesignKind::Dice);
    return d && d->rollState ? d : nullptr;
}

int DrawIndex() {
    return DiceRace::FaceIndex(DiceRace::DrawFace([](int a, int b) { return engine::Random::Range(a, b); }));
}

void StopTimers() {
    auto* sm = Screens::ScreenManager::Instance.get();
    if (!sm) return;
    for (auto* t : {sm->timer1.get(), sm->timer2.get()})
        if (t) t->disallowTimer(true);
}
}  // namespace

std::string Dice::RollState(const std::string& design) {
    const auto* d = OwnRoll(design);
    return d ? d->rollState : kDefaultRoll;
}

std::vector<std::string> Dice::Faces(const std::string& design) {
    const std::string d = OwnRoll(design) ? design : kDefaultDesign;
    std::vector<std::string> out;
    for (int f = 1; f <= DiceRace::kFaceCount; ++f) out.push_back(d + "/" + std::to_string(f));
    return out;
}

std::string Dice::Design() const {
    if (count != 1) return kDefaultDesign;
    const std::string current = Economy::ProductManager::GetCurrentCrickDice();
    return OwnRoll(current) ? current : kDefaultDesign;
}

void Dice::Awake() {
    if (diceSprites.empty()) diceSprites = Faces(kDefaultDesign);
    auto* anim = diceAnimator.get();
    if (!anim) return;
    engine::Ref<Dice> self(this);
    std::vector<std::string> designs{kDefaultDesign};
    for (const auto* d : Economy::ShopDesigns(Economy::DesignGame::Wickora, Economy::DesignKind::Dice))
        if (d->rollState) designs.emplace_back(d->name);
    for (const std::string& design : designs) {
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
        anim->AddState(RollState(design), std::move(st));
    }
    anim->SetEnabled(false);
}

void Dice::OnEnable() {
    if (auto* a = diceAnimator.get()) a->SetEnabled(false);
    if (auto* a = _parentAnimator.get()) a->SetEnabled(true);
    gameObject().rect.localScale = {1, 1, 1};
    gameObject().rect.rotation = 0;
}

void Dice::OnDiceClicked() {
    auto* lm = LevelManager::Instance.get();
    auto* pm = PlayerManager::Instance.get();
    if (!lm || !pm || !pm->matchRunning()) return;
    if (lm->gameMode == Rules::kOnline && pm->playerTurnCount() == 1) return;  // the computer's turn
    if (!isDiceTurn) return;
    Core::StopSfx("clock_tick");
    StopTimers();
    const int active = pm->match().ActiveSeat();
    if (active >= 0)
        if (auto* frame = pm->profileHolderAnim[static_cast<size_t>(active)].get()) frame->SetActive(false);
    Roll();
}

void Dice::AutoRollDice() {
    if (auto* pm = PlayerManager::Instance.get()) pm->StartCoroutine(ComputerRoll(pm->matchId()));
}

engine::Routine Dice::ComputerRoll(int matchId) {
    engine::Ref<Dice> self(this);
    // A float draw: the thinking time takes no integer queued for the dice.
    co_await engine::Wait::Seconds(engine::Random::Range(0.7f, 5.0f));
    auto* pm = PlayerManager::Instance.get();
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
    const auto faces = count == 1 ? Faces(design) : diceSprites;
    if (auto* img = _diceImage.get(); img && index >= 0 && index < static_cast<int>(faces.size())) img->sprite = faces[static_cast<size_t>(index)];
    if (auto* a = _parentAnimator.get()) a->SetEnabled(false);
    gameObject().rect.localScale = {1.3f, 1.3f, 1.3f};
    co_await engine::Wait::Seconds(0.2);
    auto* pm = PlayerManager::Instance.get();
    auto* lm = LevelManager::Instance.get();
    if (!self || !pm || !lm || pm->matchId() != matchId || !pm->matchRunning()) co_return;
    lm->RandomPlayerMove(index + 1);
}

nlohmann::json Dice::Describe() const {
    auto* img = _diceImage.get();
    return {{"token", token}, {"count", count}, {"isDiceTurn", isDiceTurn}, {"design", Design()}, {"sprite", img ? img->sprite : ""}};
}

}  // namespace Wickora::Scripts::Entity
