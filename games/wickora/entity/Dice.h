#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"
#include "games/dice_race/RollingDice.h"

namespace Wickora::Scripts::Entity {

// One player's dice: rolled by a tap, or by itself for the computer.
class Dice : public DiceRace::RollingDice {
    PARLOR_COMPONENT(Dice)
public:
    Dice();
    engine::Ref<engine::Animator> _parentAnimator;  // the idle animation on the dice's parent
    int token = 0;

    void OnDiceClicked();
    void AutoRollDice();
    engine::Routine DiceRoll(int index, int matchId);

    void Awake() override;
    void OnEnable() override;
    nlohmann::json Describe() const override;

private:
    engine::Routine ComputerRoll(int matchId);
    void Roll();
};

}  // namespace Wickora::Scripts::Entity
