#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "games/dice_race/TurnTimer.h"

namespace Project::Games::Wickora::Scripts {

// One player's turn timer, shown and hidden with that player's dice; its fill shows the time left.
class CrickTimer : public engine::Component {
    PARLOR_COMPONENT(CrickTimer)
public:
    engine::Ref<engine::Image> fillBar;

    float _remainingDuration() const { return clock_.remainingDuration(); }
    bool _isPlaying() const { return clock_.isPlaying(); }
    // The dice was tapped: the time stops until this player's timer is shown again.
    void disallowTimer() { clock_.Hold(); }

    void OnEnable() override;
    void Update() override;
    nlohmann::json Describe() const override;

private:
    DiceRace::TurnTimer clock_;
};

}  // namespace Project::Games::Wickora::Scripts
