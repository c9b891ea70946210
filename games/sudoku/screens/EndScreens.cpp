#include "games/sudoku/screens/EndScreens.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "framework/ads/Ads_Core.h"
#include "framework/analytics/VQAnalytics.h"
#include "games/sudoku/core/LevelManager.h"
#include "games/sudoku/core/SudokuManager.h"
#include "games/sudoku/rules/PlayRules.h"
#include "games/sudoku/screens/Timer.h"
#include "shell/base/ContentManager.h"
#include "shell/base/Utility.h"
#include "shell/settings/SettingsScreen.h"
#include "shell/stats/Statistics.h"

namespace Project::Games::Sudoku::Scripts::Screens {

using Core::LevelManager;
using Core::SudokuManager;

namespace {
void Go(const std::string& slot) {
    if (auto* sm = ScreenManager::Instance.get()) sm->Show(slot);
}
void SetLife(int v) {
    if (auto* lm = LevelManager::Instance.get()) lm->SetLifeCount(v);
}
const char* DifficultyName() {
    auto* lm = LevelManager::Instance.get();
    switch (lm ? lm->difficultyMode : Rules::DifficultyMode::Easy) {
        case Rules::DifficultyMode::Medium: return "Medium";
        case Rules::DifficultyMode::Hard: return "Hard";
        default: return "Easy";
    }
}
// A puzzle given up (after its mistakes or from the pause screen) counts as lost.
void RecordLoss() { Project::Scripts::Stats::Record({"Sudoku", Project::Scripts::Stats::Result::Lost, 0, DifficultyName()}); }
void LeaveGame() {
    VQX::Analytics::VQAnalytics::OnGameExit("Sudoku");
    if (auto* cm = Project::Scripts::Base::ContentManager::Instance.get()) cm->LoadBaseScene();
}
}  // namespace

void ResetAndRebuild() {
    if (auto* lm = LevelManager::Instance.get()) lm->ResetData();
    if (auto* sm = SudokuManager::Instance.get()) sm->RebuildSudoku(Rules::kRestartBase, -1);
}

// Keeps the timer for EnterAsync; without a ScreenManager at this point the pause clock shows the
// text for 0.
void Pause::Awake() {
    if (auto* sm = ScreenManager::Instance.get()) _timer = sm->timer;
}

engine::Routine Pause::EnterAsync(VQScreen*) {
    engine::Time::timeScale = 0;
    if (auto* t = timerTxt.get()) t->text = Rules::ClockText(_timer ? _timer->time : 0);
    co_return;
}

engine::Routine Pause::ExitAsync(VQScreen*) {
    engine::Time::timeScale = 1;
    co_return;
}

void Pause::OnBack() { Go("GamePlay"); }

void Pause::OnExitClicked() {
    RecordLoss();
    VQX::Ads::Ads_Core::ShowInterstitial();
    engine::Time::timeScale = 1;
    ResetAndRebuild();
    SetLife(0);
    LeaveGame();
}

engine::Routine Win::EnterAsync(VQScreen*) {
    if (auto* r = Project::Scripts::Screens::RateUs::Instance.get()) r->Show();
    engine::Time::timeScale = 0;
    auto* sm = ScreenManager::Instance.get();
    const float clock = sm ? sm->Clock() : 0;
    if (auto* t = timerTxt.get()) t->text = Rules::ClockText(clock);
    // The time counted is the whole seconds the screen shows.
    Project::Scripts::Stats::Record({"Sudoku", Project::Scripts::Stats::Result::Won, 0, DifficultyName(), static_cast<int>(std::max(0.f, clock))});
    if (sm) sm->SetClock(0);
    co_return;
}

engine::Routine Win::ExitAsync(VQScreen*) {
    engine::Time::timeScale = 1;
    co_return;
}

void Win::OnRestartClicked() {
    auto* sm = ScreenManager::Instance.get();
    if (!sm) return;
    sm->ToggleLoading(true);
    // Without a visible overlay the restart is dropped, before any game data has been touched.
    if (!sm->LoadingShown()) return;
    ResetAndRebuild();
    // The rebuild hides the overlay; the play screen hides it again when entered from here.
    Go("GamePlay");
    SetLife(0);
}

void Win::OnBack() {
    VQX::Ads::Ads_Core::ShowInterstitial();
    engine::Time::timeScale = 1;
    LeaveGame();
}

void Win::RateUs() { Project::Scripts::Base::Utility::RateApp(); }

engine::Routine GameOver::EnterAsync(VQScreen*) {
    auto* lm = LevelManager::Instance.get();
    if (auto* t = gameOverTxt.get()) t->text = "You made " + std::to_string(lm ? lm->ReturnMistakeCounter() : 0) + " mistakes.";
    co_return;
}

void GameOver::ContinueWithAd() {
    VQX::Ads::Ads_Core::ShowRewarded([](bool rewarded) {
        if (!rewarded) return;
        SetLife(Rules::kDefaultLifeAfterAd);
        Go("GamePlay");
    });
}

void GameOver::Restart() {
    RecordLoss();
    SetLife(0);
    ResetAndRebuild();
    Go("GamePlay");
}

void GameOver::OnBack() {
    RecordLoss();
    ResetAndRebuild();
    SetLife(0);
    LeaveGame();
}

void MainMenu::OnClassicModeClicked() {
    Go("GamePlay");
    if (auto* lm = LevelManager::Instance.get())
        if (auto* board = lm->sudokuManagerObject.get()) board->SetActive(true);
}

void MainMenu::OnHomeClicked() {
    // Straight to the base scene, without the content manager's loading screen.
    auto op = engine::SceneManager::LoadSceneAsync("Base");
    if (op) op->allowSceneActivation = true;
}

void MainMenu::Update() {
    // Scaling by the frame time keeps the speed steady at any frame rate: a frame of 0.02 turns
    // the rays by 0.9.
    if (auto* r = rays.get()) r->rect.rotation += 45 * engine::Time::deltaTime;
}

}  // namespace Project::Games::Sudoku::Scripts::Screens
