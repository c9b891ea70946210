#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "games/snakes_ladder/rules/TurnTimer.h"

namespace Snakes_Ladder::Scripts::Entity {

// The ring that empties around the active seat's die; the turn passes when it is empty.
class Timer : public engine::Component {
    PARLOR_COMPONENT(Timer)
public:
    engine::Ref<engine::Image> fillBar;
    int seat = 0;

    float remainingDuration() const { return timer_.remainingDuration(); }
    bool isPlaying() const { return timer_.isPlaying(); }

    void OnEnable() override;
    void Update() override;
    nlohmann::json Describe() const override;

private:
    Rules::TurnTimer timer_;
};

}  // namespace Snakes_Ladder::Scripts::Entity
