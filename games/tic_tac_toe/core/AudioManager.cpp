/*
 * Starts the game's sound players and keeps their muting in line with the player's profile.
 */
#include "games/tic_tac_toe/core/AudioManager.h"

#include "shell/entity/PlayerData.h"

namespace Tic_Tac_Toe::Scripts::Core {

using Project::Scripts::Entity::PlayerData;

// The closing nullptr marks the end for loops over the list, so new names go before it.
const char* const AudioManager::kEffects[] = {"click", "win", nullptr};

void AudioManager::Awake() {
    Instance = engine::Ref<AudioManager>(this);
    sounds.CreatePlayers(gameObject());
    bgmSounds.CreatePlayers(gameObject());
    // The players are created before this so that there is something to mute. The profile says
    // "enabled" while the toggles take "mute", hence the negation.
    ToggleSoundEffect(!PlayerData::IsSoundEnabled());
    ToggleBGMEffect(!PlayerData::IsMusicEnabled());
}

void AudioManager::ToggleSoundEffect(bool mute) {
    effectsMuted_ = mute;
    sounds.Mute(mute);
}

void Sfx(const std::string& name) {
    if (auto* a = AudioManager::Instance.get()) a->Play(name);
}

void ApplySoundSwitches() {
    if (auto* a = AudioManager::Instance.get()) {
        a->ToggleSoundEffect(!PlayerData::IsSoundEnabled());
        a->ToggleBGMEffect(!PlayerData::IsMusicEnabled());
    }
}

}  // namespace Tic_Tac_Toe::Scripts::Core
