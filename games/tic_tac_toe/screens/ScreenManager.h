#pragma once
#include <string>

#include "engine/core/Object.h"
#include "shell/screens/GameScreens.h"

namespace Tic_Tac_Toe::Scripts::Screens {

// The screen base of Tic-Tac-Toe; its registry slots are Gameplay, Menu and WinScreen.
class VQScreen : public Project::Scripts::Screens::VQScreenT<VQScreen> {};

// Shows one screen of the game at a time, the menu first.
class ScreenManager : public Project::Scripts::Screens::GameScreenManager<VQScreen> {
    PARLOR_COMPONENT(ScreenManager)
public:
    static inline engine::Ref<ScreenManager> Instance;

    void Show(const std::string& slot) { SetScreen(VQScreen::Slot(slot)); }
    void Awake() override {
        Instance = engine::Ref<ScreenManager>(this);
        firstScreen = "Menu";
        GameScreenManager::Awake();
    }
};

}  // namespace Tic_Tac_Toe::Scripts::Screens
