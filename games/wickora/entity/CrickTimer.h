#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "games/wickora/rules/TurnClock.h"

namespace Project::Games::Wickora::Scripts {

// One player's turn timer, shown and hidden with that player's dice; its fill shows the time left.
class CrickTimer : public engine::Component {
    PARLOR_COMPONENT(CrickTimer)
public:
    engine::Ref<engine::Image> fillBar;

    float _remainingDuration() const { return clock_._remainingDuration; }
    bool _isPlaying() const { return clock_._isPlaying; }
    void disallowTimer(bool on) { clock_.disallowTimer = on; }

    void OnEnable() override;
    void Update() override;
    nlohmann::json Describe() const override;

private:
    ::Wickora::Scripts::Rules::TurnClock clock_;
};

}  // namespace Project::Games::Wickora::Scripts
