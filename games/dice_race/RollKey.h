#pragma once
#include "engine/core/GameObject.h"
#include "games/dice_race/RollingDice.h"
#include "shell/ui/KeyTap.h"

namespace DiceRace {

// Space or Enter on a play screen rolls the die whose turn it is, as a tap on it would.
inline void AddRollKey(engine::GameObject& playScreen) {
    Project::Scripts::Ui::AddKeyTap(playScreen, "Dice.OnDiceClicked", [](engine::Button& b) {
        auto* die = b.GetComponent<RollingDice>();
        return die && die->isDiceTurn;
    });
}

}  // namespace DiceRace
