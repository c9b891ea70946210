#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Event.h"
#include "games/dice_race/RollingDice.h"

namespace Snakes_Ladder::Scripts::Entity {

// One seat's die: tapped by a person, rolled after a delay for the computer.
// It animates the roll it is given and reports; the seat manager decides.
class Dice : public DiceRace::RollingDice {
    PARLOR_COMPONENT(Dice)
public:
    Dice();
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

    // A design's roll state and faces.
    static std::string RollState(const std::string& design);
    static std::vector<std::string> Faces(const std::string& design);

    void Awake() override;
    void OnEnable() override;
    nlohmann::json Describe() const override;

private:
    engine::Routine ComputerRoll(int forMatch);
};

}  // namespace Snakes_Ladder::Scripts::Entity
