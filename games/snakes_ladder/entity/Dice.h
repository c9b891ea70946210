#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Event.h"
#include "engine/ui/Graphic.h"

namespace Snakes_Ladder::Scripts::Entity {

// One seat's die: tapped by a person, rolled after a delay for the computer.
// It animates the roll it is given and reports; the seat manager decides.
class Dice : public engine::Component {
    PARLOR_COMPONENT(Dice)
public:
    int count = 0;  // the die whose count is 1 shows the dice design chosen in the shop
    engine::Ref<engine::Animator> diceAnimator;
    std::vector<std::string> diceSprites;  // default design, face 1 first
    engine::Ref<engine::Image> _diceImage;
    bool isDiceTurn = false;
    engine::Vector2 _initialPosition;
    engine::Vector3 _initialScale{1, 1, 1};
    int seat = 0;
    int matchId = 0;  // the match it rolls for; a roll of an earlier match reports nothing

    engine::Event<Dice&> OnClicked;       // a person tapped the die
    engine::Event<Dice&> OnComputerTurn;  // the computer's delay has passed on its turn
    engine::Event<int> OnRolled;          // the roll animation ended on this number

    void OnDiceClicked() { OnClicked.Invoke(*this); }
    // The computer's roll: after 0.7 to 5 seconds, run on `host`.
    void AutoRollDice(engine::Component& host);
    // The roll animation for face `index` (0..5), ending in OnRolled.
    engine::Routine DiceRoll(int index, int forMatch);

    // The design this die shows and its roll state and faces.
    std::string Design() const;
    static std::string RollState(const std::string& design);
    static std::vector<std::string> Faces(const std::string& design);

    void Awake() override;
    void OnEnable() override;
    nlohmann::json Describe() const override;

private:
    engine::Routine ComputerRoll(int forMatch);
};

}  // namespace Snakes_Ladder::Scripts::Entity
