/*
 * Creates the players for a game's effects and background sounds and mutes each list by its own
 * profile switch.
 */
#include "shell/base/GameSounds.h"

#include "engine/core/GameObject.h"
#include "shell/entity/PlayerData.h"

namespace Project::Scripts::Base {

using Entity::PlayerData;

namespace {
// Mute sets a whole list alike, so the first live player answers for all. A list without players
// counts as not muted.
bool FirstMuted(const SoundList& list) {
    for (auto& s : list.entries)
        if (auto* src = s.audioSource.get()) return src->mute();
    return false;
}
}  // namespace

bool GameSounds::effectsMuted() const { return FirstMuted(sounds); }
bool GameSounds::bgmMuted() const { return FirstMuted(bgmSounds); }

void GameSounds::ApplySoundSwitches() {
    ToggleSoundEffect(!PlayerData::IsSoundEnabled());
    ToggleBGMEffect(!PlayerData::IsMusicEnabled());
}

void GameSounds::CreatePlayers() {
    sounds.CreatePlayers(gameObject());
    bgmSounds.CreatePlayers(gameObject());
    // Comes last because muting reaches only players that already exist.
    ApplySoundSwitches();
}

}  // namespace Project::Scripts::Base
