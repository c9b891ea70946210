/*
 * Chooses which dice design a die shows and animates its roll. AddRollStates registers a looping
 * animation state for the default roll and for each shop design with a roll of its own, then
 * leaves the animator off. Tumble turns it on for half a second, and Settle turns it off before
 * the final face is written, so no further sample can overwrite that face. A design without its
 * own roll falls back to the default faces and state.
 */
#include "games/dice_race/RollingDice.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "games/dice_race/Dice.h"

namespace DiceRace {

namespace Economy = Project::Scripts::Economy;

const Economy::Design* DiceDesigns::OwnRoll(const std::string& design) const {
    const auto* d = Economy::FindDesign(design, game, Economy::DesignKind::Dice);
    return d && d->rollState ? d : nullptr;
}

std::string DiceDesigns::RollState(const std::string& design) const {
    const auto* d = OwnRoll(design);
    return d ? d->rollState : defaultRoll;
}

std::vector<std::string> DiceDesigns::Faces(const std::string& design) const {
    const std::string d = OwnRoll(design) ? design : defaultDesign;
    std::vector<std::string> out;
    for (int f = 1; f <= kFaceCount; ++f) out.push_back(d + "/" + std::to_string(f));
    return out;
}

std::string RollingDice::Design() const {
    if (count != 1) return designs_.defaultDesign;
    const std::string current = designs_.equipped();
    return designs_.OwnRoll(current) ? current : designs_.defaultDesign;
}

void RollingDice::AddRollStates() {
    // Faces already assigned are kept; only an empty list is filled.
    if (diceSprites.empty()) diceSprites = designs_.Faces(designs_.defaultDesign);
    auto* anim = diceAnimator.get();
    if (!anim) return;
    engine::Ref<RollingDice> self(this);
    std::vector<std::pair<std::string, std::string>> states{{designs_.defaultRoll, designs_.defaultDesign}};
    for (const auto* d : Economy::ShopDesigns(designs_.game, Economy::DesignKind::Dice))
        if (d->rollState) states.emplace_back(d->rollState, d->name);
    for (auto& [state, design] : states) {
        engine::Animator::State st;
        st.length = 0.5f;
        st.loop = true;
        auto faces = designs_.Faces(design);
        // The faces tumble in a fixed order: the animation must not draw from the game's random numbers.
        st.sample = [self, faces](float t) {
            RollingDice* d = self.get();
            if (!d) return;
            // At t = 0.3, t * 11 is 3.3, so index 3 (face 4) shows; the modulo keeps later times
            // inside the list.
            if (auto* img = d->_diceImage.get()) img->sprite = faces[static_cast<size_t>(t * 11) % faces.size()];
            // The tilt is 0 at t = 0, 25 at t = 0.25 and 0 again at t = 0.5.
            d->gameObject().rect.rotation = 25 * std::sin(t * 6.2831853f);
        };
        anim->AddState(state, std::move(st));
    }
    anim->SetEnabled(false);
}

void RollingDice::Settle() {
    if (auto* a = diceAnimator.get()) a->SetEnabled(false);
    gameObject().rect.rotation = 0;
}

engine::Routine RollingDice::Tumble(int index) {
    engine::Ref<RollingDice> self(this);
    isDiceTurn = false;
    // Read once before the wait, so the tumble and the final face use the same design even if
    // another is equipped meanwhile.
    const std::string design = Design();
    if (auto* a = diceAnimator.get()) {
        a->SetEnabled(true);
        a->Play(designs_.RollState(design));
    }
    co_await engine::Wait::Seconds(0.5);
    // The die may be destroyed during the wait, so no member is touched until the reference is
    // checked.
    if (!self) co_return;
    Settle();
    const auto faces = count == 1 ? designs_.Faces(design) : diceSprites;
    // Index 0 is face 1; an index out of range leaves the last tumbling face on show.
    if (auto* img = _diceImage.get(); img && index >= 0 && index < static_cast<int>(faces.size())) img->sprite = faces[static_cast<size_t>(index)];
}

}  // namespace DiceRace
