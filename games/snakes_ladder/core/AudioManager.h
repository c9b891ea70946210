#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "shell/base/GameSounds.h"

namespace Snakes_Ladder::Scripts::Core {

// The game's own sound service: named effects and background sounds, living with the scene.
class AudioManager : public Project::Scripts::Base::GameSounds {
    PARLOR_COMPONENT(AudioManager)
public:
    static inline engine::Ref<AudioManager> Instance;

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
