#include "games/tic_tac_toe/screens/WinScreen.h"

#include "framework/ads/Ads_Core.h"
#include "games/tic_tac_toe/core/AudioManager.h"
#include "games/tic_tac_toe/core/LevelManager.h"
#include "games/tic_tac_toe/rules/Match.h"
#include "shell/base/Utility.h"
#include "shell/settings/SettingsScreen.h"

namespace Tic_Tac_Toe::Scripts::Screens {

using Core::LevelManager;

namespace {
void SetActive(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (auto* o = obj.get()) o->SetActive(on);
}
}  // namespace

engine::Routine WinScreen::EnterAsync(VQScreen*) {
    if (auto* r = Project::Scripts::Screens::RateUs::Instance.get()) r->Show();
    auto* lm = LevelManager::Instance.get();
    if (!lm) co_return;
    lm->isGameOver = false;
    const std::string status = lm->gameStatus().value_or("");
    std::string result = status;
    bool win = true, lost = false;
    if (status == Rules::WinStatus('X')) {
        result = lm->FieldText(0) + " Wins";
    } else if (status == Rules::WinStatus('O')) {
        result = lm->FieldText(1) + " Wins";
        lost = lm->AgainstComputer();  // the computer always plays O
    } else {
        win = false;
    }
    if (auto* t = winText.get()) {
        t->text = result;
        t->color = win ? winColor : drawColor;
    }
    SetActive(winTitle, win && !lost);
    SetActive(lostTitle, lost);
    SetActive(drawnTitle, !win);
    if (win) Core::Sfx("win");
}

void WinScreen::OnBack() {
    VQX::Ads::Ads_Core::ShowInterstitial();
    Core::Sfx("click");
    if (auto* lm = LevelManager::Instance.get()) {
        lm->ClearData();
        lm->ChangeBoardType(Rules::BoardType::Three);
    }
    if (auto* sm = ScreenManager::Instance.get()) sm->Show("Menu");
}

void WinScreen::PlayAgain() {
    Core::Sfx("click");
    if (auto* lm = LevelManager::Instance.get()) lm->ResetCurrentGame();
    if (auto* sm = ScreenManager::Instance.get()) sm->Show("Gameplay");
}

void WinScreen::RateUs() {
    Core::Sfx("click");
    Project::Scripts::Base::Utility::RateApp();
}

nlohmann::json WinScreen::Describe() const {
    auto shown = [](const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); };
    return {{"winText", winText ? winText->text : ""},
            {"winColor", winText && winText->color == winColor},
            {"winTitle", shown(winTitle)},
            {"lostTitle", shown(lostTitle)},
            {"drawnTitle", shown(drawnTitle)}};
}

}  // namespace Tic_Tac_Toe::Scripts::Screens
