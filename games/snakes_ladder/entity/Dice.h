#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"

namespace Snakes_Ladder::Scripts::Entity {

// One seat's die: rolled by a tap for a person, by itself for the computer.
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

    void OnDiceClicked();
    void AutoRollDice();
    // The roll animation for face `index` (0..5), ending in the move.
    engine::Routine DiceRoll(int index, int matchId);

    // The design this die shows and its roll state and faces.
    std::string Design() const;
    static std::string RollState(const std::string& design);
    static std::vector<std::string> Faces(const std::string& design);

    void Awake() override;
    void OnEnable() override;
    nlohmann::json Describe() const override;

private:
    void Roll(int number);
    engine::Routine ComputerRoll(int matchId);
};

}  // namespace Snakes_Ladder::Scripts::Entity
