#pragma once
#include <array>
#include <string>

#include "engine/core/Object.h"
#include "engine/world/WorldObjects.h"
#include "games/dice_race/RaceScreenManager.h"
#include "shell/screens/GameScreens.h"

namespace Snakes_Ladder::Scripts::Screens {

// The screen base of Snakes & Ladders; its registry slots are GamePlay, MainMenu,
// Pause, WinScreen, Selection, ModeSelection, MultiplayerScreen and Shop.
class VQScreen : public Project::Scripts::Screens::VQScreenT<VQScreen> {
public:
    // The registered screen of a class; null until it has been enabled once.
    template <class T>
    static T* Get() {
        return dynamic_cast<T*>(Slot(T::kTypeName));
    }
};

// Shows one screen of the game at a time; also owns the play background and the no-internet overlay.
class ScreenManager : public DiceRace::RaceScreenManager<VQScreen> {
    PARLOR_COMPONENT(ScreenManager)
public:
    engine::Ref<engine::SpriteRenderer> gameplayBg;
    std::array<std::string, 3> gameplayBgSprites{"bg/snakes_ladder/0", "bg/snakes_ladder/1", "bg/snakes_ladder/2"};
    bool isInfoPanelShown = false;  // the rules card at the start of a match has been dismissed

    static inline engine::Ref<ScreenManager> Instance;

    void UnPause();
    void ChangeGamePlayBg(int index);
    template <class T>
    void Show() {
        SetScreen(VQScreen::Get<T>());
    }

    void Awake() override;
    nlohmann::json Describe() const override;
};

}  // namespace Snakes_Ladder::Scripts::Screens
