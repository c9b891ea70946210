#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"

namespace Wickora::Scripts::Entity {

// One player's dice: rolled by a tap, or by itself for the computer.
class Dice : public engine::Component {
    PARLOR_COMPONENT(Dice)
public:
    int count = 0;  // 1 on the first player's dice, which shows the dice design chosen in the shop
    engine::Ref<engine::Animator> diceAnimator;
    std::vector<std::string> diceSprites;  // the default faces, one pip first
    engine::Ref<engine::Image> _diceImage;
    bool isDiceTurn = false;
    engine::Ref<engine::Animator> _parentAnimator;  // the idle animation on the dice's parent
    int token = 0;

    void OnDiceClicked();
    void AutoRollDice();
    engine::Routine DiceRoll(int index, int matchId);

    // The design this dice shows, its roll state and its faces.
    std::string Design() const;
    static std::string RollState(const std::string& design);
    static std::vector<std::string> Faces(const std::string& design);

    void Awake() override;
    void OnEnable() override;
    nlohmann::json Describe() const override;

private:
    engine::Routine ComputerRoll(int matchId);
    void Roll();
};

}  // namespace Wickora::Scripts::Entity
