/*
 * Registers the scene's sound manager as the shared instance, creates the players for both sound
 * lists under its object and plays the click source.
 */
#include "games/sudoku/core/AudioManager.h"

#include "engine/core/GameObject.h"

namespace Project::Games::Sudoku::Scripts::Core {

void AudioManager::Awake() {
    Instance = engine::Ref<AudioManager>(this);
    sounds.CreatePlayers(gameObject());
    bgmSounds.CreatePlayers(gameObject());
}

void AudioManager::Click() {
    // Without a click source the press stays silent.
    if (auto* s = audioSource.get()) s->Play();
}

nlohmann::json AudioManager::Describe() const {
    auto* s = audioSource.get();
    return {{"clickMuted", s && s->mute()}, {"sounds", sounds.entries.size()}};
}

}  // namespace Project::Games::Sudoku::Scripts::Core
