/*
 * Gives the Sudoku scene one access point for sound: named effects and named music go to two
 * separate SoundLists, so each can be played, stopped and muted without the other, and the click
 * has a source of its own.
 */
#pragma once
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "shell/base/AudioManager.h"

namespace Project::Games::Sudoku::Scripts::Core {

// The Sudoku sound manager: the click source of an entry and the named sound lists.
class AudioManager : public engine::Component {
    PARLOR_COMPONENT(AudioManager)
public:
    engine::Ref<engine::AudioSource> audioSource;
    Project::Scripts::Base::SoundList sounds;
    Project::Scripts::Base::SoundList bgmSounds;
    // Set by Awake; callers test get() before use, as no manager may exist.
    static inline engine::Ref<AudioManager> Instance;

    void Play(const std::string& soundName) { sounds.Play(soundName); }
    void PlayBGM(const std::string& soundName) { bgmSounds.Play(soundName); }
    void Stop(const std::string& soundName) { sounds.Stop(soundName); }
    void StopBGM(const std::string& soundName) { bgmSounds.Stop(soundName); }
    void ToggleSoundEffect(bool flag) { sounds.Mute(flag); }
    void ToggleBGMEffect(bool flag) { bgmSounds.Mute(flag); }
    void StopAllSounds() { sounds.StopAll(); }
    void Click();

    void Awake() override;
    nlohmann::json Describe() const override;
};

}  // namespace Project::Games::Sudoku::Scripts::Core
