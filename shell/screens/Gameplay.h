#pragma once
#include "shell/screens/BaseScreen.h"

namespace Project::Scripts::Screens {

// The empty screen the shell shows while a game scene runs.
class Gameplay : public BaseScreen {
    PARLOR_COMPONENT(Gameplay)
public:
    engine::Routine EnterAsync(BaseScreen*) override { co_await engine::Wait::Frame(); }
    engine::Routine ExitAsync(BaseScreen*) override { co_await engine::Wait::Frame(); }
};

}  // namespace Project::Scripts::Screens
