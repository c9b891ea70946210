#pragma once
#include <string>
#include <vector>

#include "economy/catalogue/Designs.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"

namespace DiceRace {

// The dice designs of one game: its default faces and roll, and the design the shop has equipped.
struct DiceDesigns {
    Project::Scripts::Economy::DesignGame game;
    const char* defaultDesign;
    const char* defaultRoll;
    std::string (*equipped)();

    // A design of this game's dice with a roll of its own; the others show the default design.
    const Project::Scripts::Economy::Design* OwnRoll(const std::string& design) const;
    std::string RollState(const std::string& design) const;
    // The face pictures of a design, face 1 first.
    std::vector<std::string> Faces(const std::string& design) const;
};

// What every dice-race game's die does on screen: it tumbles through the faces of its design
// and lands on the face it is given. The game's own die decides when it rolls and whom it tells.
class RollingDice : public engine::Component {
public:
    int count = 0;  // the die whose count is 1 shows the dice design chosen in the shop
    engine::Ref<engine::Animator> diceAnimator;
    std::vector<std::string> diceSprites;  // the default design's faces, face 1 first
    engine::Ref<engine::Image> _diceImage;
    bool isDiceTurn = false;

    // The design this die shows.
    std::string Design() const;

protected:
    explicit RollingDice(const DiceDesigns& designs) : designs_(designs) {}

    // The default faces and one looping tumble state a design with a roll of its own; for Awake.
    void AddRollStates();
    // Ends the turn, tumbles for half a second and shows face `index` (0..5).
    engine::Routine Tumble(int index);
    // The die at rest: no tumble, upright.
    void Settle();

private:
    const DiceDesigns& designs_;
};

}  // namespace DiceRace
