#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Event.h"
#include "engine/ui/Graphic.h"
#include "games/dice_race/TurnTimer.h"

namespace Snakes_Ladder::Scripts::Entity {

// The ring that empties around the active seat's die. When it is empty the
// timer reports it; the match decides whether the turn passes or is forfeited.
class Timer : public engine::Component {
    PARLOR_COMPONENT(Timer)
public:
    engine::Ref<engine::Image> fillBar;
    int seat = 0;
    // What the match looks like this frame (moving token, rules card, mode); wired with the scene.
    std::function<DiceRace::TimerFrame()> frameSource;
    engine::Event<int> OnTimeUp;  // the seat's turn ran out

    float remainingDuration() const { return timer_.remainingDuration(); }
    bool isPlaying() const { return timer_.isPlaying(); }

    void OnEnable() override;
    void Update() override;
    nlohmann::json Describe() const override;

private:
    DiceRace::TurnTimer timer_;
};

}  // namespace Snakes_Ladder::Scripts::Entity
