#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Snakes_Ladder::Scripts::Screens {

// The pause panel over the play screen; in a local match it also stops time.
class PauseScreen : public engine::Component {
    PARLOR_COMPONENT(PauseScreen)
public:
    engine::Ref<engine::GameObject> soundOn, soundOff;

    void OnContinue();
    void ToggleSound();
    void OnBack();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

// Asks whether to leave a match against the computer; the stake stays lost.
class Quit : public engine::Component {
    PARLOR_COMPONENT(Quit)
public:
    void OnContinue();
    void OnBack();
};

}  // namespace Snakes_Ladder::Scripts::Screens
