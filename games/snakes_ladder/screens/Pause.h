#pragma once
#include "engine/core/GameObject.h"
#include "games/snakes_ladder/screens/ScreenManager.h"

namespace Snakes_Ladder::Scripts::Screens {

// The full pause screen of a local match: time stands still and the tokens are hidden.
class Pause : public VQScreen {
    PARLOR_COMPONENT(Pause)
public:
    engine::Ref<engine::GameObject> soundOn, soundOff;

    engine::Routine EnterAsync(VQScreen* previous) override;
    engine::Routine ExitAsync(VQScreen* next) override;
    void OnBack() override;
    void OnContinue();
    void ToggleSound();
    void Awake() override;
};

}  // namespace Snakes_Ladder::Scripts::Screens
