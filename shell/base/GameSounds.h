#pragma once
#include <string>

#include "engine/core/Component.h"
#include "shell/base/AudioManager.h"

namespace Project::Scripts::Base {

// What a game's own sound service does whatever its clips: named effects and background sounds,
// living with the scene and muted as the profile's switches say. Each game names its class and keeps
// its own instance handle.
class GameSounds : public engine::Component {
public:
    SoundList sounds;
    SoundList bgmSounds;

    void Play(const std::string& soundName) { sounds.Play(soundName); }
    void Stop(const std::string& soundName) { sounds.Stop(soundName); }
    void PlayBGM(const std::string& soundName) { bgmSounds.Play(soundName); }
    void StopBGM(const std::string& soundName) { bgmSounds.Stop(soundName); }
    void ToggleSoundEffect(bool mute) { sounds.Mute(mute); }
    void ToggleBGMEffect(bool mute) { bgmSounds.Mute(mute); }
    void StopAllSounds() { sounds.StopAll(); }
    bool effectsMuted() const;
    bool bgmMuted() const;
    // Mutes the effects and music as the profile's switches say.
    void ApplySoundSwitches();

protected:
    // Makes a player for every listed sound, muted as the switches say; the game's Awake calls it.
    void CreatePlayers();
};

}  // namespace Project::Scripts::Base
