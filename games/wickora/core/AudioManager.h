#pragma once
#include <span>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "shell/base/GameSounds.h"

namespace Wickora::Scripts::Core {

// The game's own sound service: every sound the cricket game plays, by name, living with the scene.
class AudioManager : public Project::Scripts::Base::GameSounds {
    PARLOR_COMPONENT(AudioManager)
public:
    static inline engine::Ref<AudioManager> Instance;

    void Awake() override;
    nlohmann::json Describe() const override;

    // Every effect name of the game: the event lists and those of the match and its screens.
    static std::span<const std::string> EffectNames();
};

// Plays or stops an effect through the live game sound service, if there is one.
void Sfx(const std::string& name);
void StopSfx(const std::string& name);
// A uniform index into `count` entries (-1 for none) that takes no queued integer: automation's
// queued integers are dice faces only.
int PickIndex(int count);
// One name drawn uniformly from a list and played.
void PlayOneOf(std::span<const char* const> names);

}  // namespace Wickora::Scripts::Core
