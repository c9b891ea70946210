#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "shell/base/AudioManager.h"

namespace Snakes_Ladder::Scripts::Core {

// The game's own sound service: named effects and background sounds, living with the scene.
class AudioManager : public engine::Component {
    PARLOR_COMPONENT(AudioManager)
public:
    Project::Scripts::Base::SoundList sounds;
    Project::Scripts::Base::SoundList bgmSounds;
    static inline engine::Ref<AudioManager> Instance;

    void Play(const std::string& soundName) { sounds.Play(soundName); }
    void Stop(const std::string& soundName) { sounds.Stop(soundName); }
    void PlayBGM(const std::string& soundName) { bgmSounds.Play(soundName); }
    void StopBGM(const std::string& soundName) { bgmSounds.Stop(soundName); }
    void ToggleSoundEffect(bool mute) { sounds.Mute(mute); }
    void ToggleBGMEffect(bool mute) { bgmSounds.Mute(mute); }
    void StopAllSounds() { sounds.StopAll(); }
    bool effectsMuted() const;
    bool bgmMuted() const;

    void Awake() override;
    void OnDestroy() override;
    nlohmann::json Describe() const override;

    // The effect and background names of the game.
    static const char* const kEffects[];
    static const char* const kBackground[];

private:
    int playCue_ = 0, stopCue_ = 0;  // listeners of the board's sound cues
};

// Plays or stops an effect through the live game sound service, if there is one.
void Sfx(const std::string& name);
void StopSfx(const std::string& name);

}  // namespace Snakes_Ladder::Scripts::Core
