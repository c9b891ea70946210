#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "games/dice_race/RaceScreenManager.h"
#include "games/wickora/screens/VQScreen.h"

namespace Project::Games::Wickora::Scripts {
class CrickTimer;
}

namespace Wickora::Scripts::Screens {

using Project::Games::Wickora::Scripts::VQScreen;

// Shows one screen of the game at a time; also holds the gameplay screen's pause button, the two
// players' timers and the pause and no-connection panels.
class ScreenManager : public DiceRace::RaceScreenManager<VQScreen> {
    PARLOR_COMPONENT(ScreenManager)
public:
    engine::Ref<engine::GameObject> pauseIcon;
    engine::Ref<Project::Games::Wickora::Scripts::CrickTimer> timer1, timer2;
    engine::Ref<engine::GameObject> pauseScreen;

    static inline engine::Ref<ScreenManager> Instance;

    void TogglePauseIcon(bool flag);
    void Show(const std::string& slot) { SetScreen(VQScreen::Slot(slot)); }

    void Awake() override;
    nlohmann::json Describe() const override;
};

}  // namespace Wickora::Scripts::Screens
