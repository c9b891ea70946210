#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "shell/base/AudioManager.h"

namespace Tic_Tac_Toe::Scripts::Core {

// The game's own sound service, living with the scene: "click" and "win".
class AudioManager : public engine::Component {
    PARLOR_COMPONENT(AudioManager)
public:
    Project::Scripts::Base::SoundList sounds;
    Project::Scripts::Base::SoundList bgmSounds;
    static inline engine::Ref<AudioManager> Instance;

    void Play(const std::string& soundName) { sounds.Play(soundName); }
    void ToggleSoundEffect(bool mute);
    void ToggleBGMEffect(bool mute) { bgmSounds.Mute(mute); }
    void StopAllSounds() { sounds.StopAll(); }
    bool effectsMuted() const { return effectsMuted_; }

    void Awake() override;
    nlohmann::json Describe() const override { return {{"effectsMuted", effectsMuted_}, {"sounds", sounds.entries.size()}}; }

    static const char* const kEffects[];

private:
    bool effectsMuted_ = false;
};

// Plays an effect through the live game sound service, if there is one.
void Sfx(const std::string& name);
// Mutes the game's effects and music as the profile's switches say.
void ApplySoundSwitches();

}  // namespace Tic_Tac_Toe::Scripts::Core
