/*
 * Freezes a match while the pause screen is up. Entering sets the time scale to 0, clears
 * IsGameRunning and hides the tokens; leaving puts the time scale back to 1, whichever screen
 * follows. Continue returns to GamePlay, while back ends the match through PlayerManager.
 */
#include "games/snakes_ladder/screens/Pause.h"

#include "engine/core/Time.h"
#include "games/snakes_ladder/core/AudioManager.h"
#include "games/snakes_ladder/core/LevelManager.h"
#include "games/snakes_ladder/core/PlayerManager.h"
#include "games/snakes_ladder/screens/GamePlay.h"
#include "games/snakes_ladder/screens/ScreenHelpers.h"

namespace Snakes_Ladder::Scripts::Screens {

void Pause::Awake() { SetActive(soundOff, false); }

engine::Routine Pause::EnterAsync(VQScreen*) {
    if (auto* a = Core::AudioManager::Instance.get()) {
        // Must come before PlayBGM, or it would silence the music just started.
        a->StopAllSounds();
        a->PlayBGM("BG_Music");
    }
    engine::Time::timeScale = 0;
    Core::LevelManager::IsGameRunning = false;
    if (auto* pm = Core::PlayerManager::Instance.get()) pm->ToggleActivationOfPlayers(false);
    co_return;
}

engine::Routine Pause::ExitAsync(VQScreen*) {
    engine::Time::timeScale = 1;
    co_return;
}

void Pause::OnContinue() {
    if (auto* sm = ScreenManager::Instance.get()) sm->Show<GamePlay>();
}

void Pause::OnBack() {
    if (auto* a = Core::AudioManager::Instance.get()) a->StopBGM("BG_Music");
    if (auto* pm = Core::PlayerManager::Instance.get()) pm->ExitMatch();
}

void Pause::ToggleSound() {
    auto* on = soundOn.get();
    // The icon itself holds the sound state. True passed to ToggleSoundEffect mutes, so wasOn is
    // handed over as it is.
    const bool wasOn = on && on->activeSelf();
    if (auto* a = Core::AudioManager::Instance.get()) a->ToggleSoundEffect(wasOn);
    SetActive(soundOn, !wasOn);
    SetActive(soundOff, wasOn);
}

}  // namespace Snakes_Ladder::Scripts::Screens
