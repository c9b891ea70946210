#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "games/wickora/screens/VQScreen.h"

namespace Project::Games::Wickora::Scripts {
class CrickTimer;
}

namespace Wickora::Scripts::Screens {

using Project::Games::Wickora::Scripts::VQScreen;

// Shows one screen of the game at a time; also holds the gameplay screen's pause button, the two
// players' timers and the pause and no-connection panels.
class ScreenManager : public Project::Scripts::Screens::GameScreenManager<VQScreen> {
    PARLOR_COMPONENT(ScreenManager)
public:
    engine::Ref<engine::GameObject> pauseIcon;
    engine::Ref<Project::Games::Wickora::Scripts::CrickTimer> timer1, timer2;
    engine::Ref<engine::GameObject> pauseScreen;
    engine::Ref<engine::GameObject> noInternet;

    static inline engine::Ref<ScreenManager> Instance;

    void TogglePauseIcon(bool flag);
    void ToggleNoInternetScreen(bool flag);
    bool NoInternetShown() const;
    void Show(const std::string& slot) { SetScreen(VQScreen::Slot(slot)); }

    void Awake() override;
    void OnDestroy() override;
    nlohmann::json Describe() const override;
};

}  // namespace Wickora::Scripts::Screens
