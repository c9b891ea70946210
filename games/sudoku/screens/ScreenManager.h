#pragma once
#include <string>

#include "engine/core/Object.h"
#include "shell/screens/GameScreens.h"

namespace Project::Games::Sudoku::Scripts::Screens {

// The screen base of Sudoku; its registry slots are GamePlay, MainMenu, Pause, Win and GameOver.
class VQScreen : public Project::Scripts::Screens::VQScreenT<VQScreen> {};

class Timer;
class Loading;

// Shows one Sudoku screen at a time and holds the game clock and the loading overlay.
// It shows no first screen itself: the level manager starts the game.
class ScreenManager : public Project::Scripts::Screens::GameScreenManager<VQScreen> {
    PARLOR_COMPONENT(ScreenManager)
public:
    engine::Ref<Timer> timer;
    engine::Ref<Loading> loading;
    static inline engine::Ref<ScreenManager> Instance;

    void Show(const std::string& slot) { SetScreen(VQScreen::Slot(slot)); }
    float Clock() const;
    void SetClock(float seconds);
    void ToggleLoading(bool flag);
    bool LoadingShown() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    nlohmann::json Describe() const override;
};

}  // namespace Project::Games::Sudoku::Scripts::Screens
