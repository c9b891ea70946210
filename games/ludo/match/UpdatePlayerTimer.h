#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Event.h"
#include "engine/ui/Graphic.h"

// One seat's turn ring: it empties in the turn time; the owner's client passes the
// turn when it runs out, and the master passes it 3 seconds later if that client stays silent.
class UpdatePlayerTimer : public engine::Component {
    PARLOR_COMPONENT(UpdatePlayerTimer)
public:
    float playerTime = 15.0f;
    engine::Ref<engine::GameObject> timerObject;
    engine::Ref<engine::Image> timer;
    bool timeSoundsStarted = false;
    std::string warningSound = "ludo/time_warning";
    engine::Event<> OnRingEmptied;  // the local player's own ring: its turn passes
    bool myTimer = false;
    bool paused = false;
    float _unresponsiveThreshold = 3.0f;

    void Show(bool on);
    bool Shown() const { return timerObject && timerObject->activeSelf(); }
    void Restart();
    void Pause();
    void Update() override;
    nlohmann::json Describe() const override;

private:
    void StopWarning();
    bool warning_ = false;
    bool expired_ = false;
};
