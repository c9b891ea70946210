#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "games/sudoku/screens/ScreenManager.h"

namespace Project::Games::Sudoku::Scripts::Screens {

class Timer;

// Leaves a game for the menu: the board is rebuilt on the restart base first.
void ResetAndRebuild();

// The pause screen: time stands still; it shows the clock and can leave the game.
class Pause : public VQScreen {
    PARLOR_COMPONENT(Pause)
public:
    engine::Ref<engine::Text> timerTxt;
    engine::Ref<Timer> _timer;

    engine::Routine EnterAsync(VQScreen* previous) override;
    engine::Routine ExitAsync(VQScreen* next) override;
    void OnBack() override;
    void OnExitClicked();
    void Awake() override;
};

// The win screen: the finished game's time, the rate-us panel, restart or leave.
class Win : public VQScreen {
    PARLOR_COMPONENT(Win)
public:
    engine::Ref<engine::Text> timerTxt;

    engine::Routine EnterAsync(VQScreen* previous) override;
    engine::Routine ExitAsync(VQScreen* next) override;
    void OnRestartClicked();
    void OnBack() override;
    void RateUs();
};

// Shown when the mistakes reach the difficulty's limit.
class GameOver : public VQScreen {
    PARLOR_COMPONENT(GameOver)
public:
    engine::Ref<engine::Text> gameOverTxt;

    engine::Routine EnterAsync(VQScreen* previous) override;
    void ContinueWithAd();
    void Restart();
    void OnBack() override;

private:
};

// A start menu that the scene does not show on its own.
class MainMenu : public VQScreen {
    PARLOR_COMPONENT(MainMenu)
public:
    engine::Ref<engine::GameObject> rays;

    void OnClassicModeClicked();
    void OnHomeClicked();
    void OnBack() override {}
    void Update() override;
};

}  // namespace Project::Games::Sudoku::Scripts::Screens
