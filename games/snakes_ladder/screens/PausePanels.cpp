/*
 * Runs the two panels that can lie over a match: the pause panel and the question whether to quit.
 * PauseScreen works through its activation: OnEnable stops a local match and OnDisable sets it
 * running again, so the buttons only need to hide the panel. Both leave buttons show an
 * interstitial ad, end the match through PlayerManager and then close their panel.
 */
#include "games/snakes_ladder/screens/PausePanels.h"

#include "engine/core/Time.h"
#include "framework/ads/Ads_Core.h"
#include "games/snakes_ladder/core/AudioManager.h"
#include "games/snakes_ladder/core/LevelManager.h"
#include "games/snakes_ladder/core/PlayerManager.h"
#include "games/snakes_ladder/screens/ScreenHelpers.h"
#include "shell/entity/PlayerData.h"

namespace Snakes_Ladder::Scripts::Screens {

using Core::LevelManager;
using Core::PlayerManager;
using Project::Scripts::Entity::PlayerData;

namespace {
// False as well when there is no LevelManager, in which case the panel opens without stopping
// time.
bool Local() {
    auto* lm = LevelManager::Instance.get();
    return lm && !lm->AgainstComputer();
}
void MuteAll(bool mute) {
    if (auto* a = Core::AudioManager::Instance.get()) {
        a->ToggleSoundEffect(mute);
        a->ToggleBGMEffect(mute);
    }
}
}  // namespace

void PauseScreen::Awake() { SetActive(soundOff, false); }

void PauseScreen::OnEnable() {
    if (auto* a = Core::AudioManager::Instance.get()) a->StopAllSounds();
    if (Local()) {
        engine::Time::timeScale = 0;
        LevelManager::IsGameRunning = false;
        if (auto* pm = PlayerManager::Instance.get()) pm->ToggleActivationOfPlayers(false);
    }
    // The stored setting decides both the muting and the icon, so the two agree each time the
    // panel opens.
    const bool sound = PlayerData::IsSoundEnabled();
    MuteAll(!sound);
    SetActive(soundOn, sound);
    SetActive(soundOff, !sound);
}

// Runs without asking Local(): after a match against the computer it sets the time scale to the 1
// it already had from this panel's point of view.
void PauseScreen::OnDisable() {
    LevelManager::IsGameRunning = true;
    if (auto* a = Core::AudioManager::Instance.get()) a->StopBGM("BG_Music");
    if (auto* pm = PlayerManager::Instance.get()) pm->ToggleActivationOfPlayers(true);
    engine::Time::timeScale = 1;
}

void PauseScreen::OnContinue() {
    Click();
    // Hiding the panel triggers OnDisable, which undoes the pause.
    gameObject().SetActive(false);
}

void PauseScreen::ToggleSound() {
    auto* on = soundOn.get();
    const bool wasOn = on && on->activeSelf();
    MuteAll(wasOn);
    SetActive(soundOn, !wasOn);
    SetActive(soundOff, wasOn);
    // Saved so that the next OnEnable, which reads this setting, does not revert the choice.
    PlayerData::SetIsSoundEnabled(!wasOn);
}

void PauseScreen::OnBack() {
    VQX::Ads::Ads_Core::ShowInterstitial();
    Click();
    if (auto* pm = PlayerManager::Instance.get()) pm->ExitMatch();
    gameObject().SetActive(false);
}

void Quit::OnContinue() {
    Click();
    gameObject().SetActive(false);
}

void Quit::OnBack() {
    VQX::Ads::Ads_Core::ShowInterstitial();
    Click();
    if (auto* a = Core::AudioManager::Instance.get()) a->StopAllSounds();
    if (auto* pm = PlayerManager::Instance.get()) pm->ExitMatch();
    gameObject().SetActive(false);
}

}  // namespace Snakes_Ladder::Scripts::Screens
