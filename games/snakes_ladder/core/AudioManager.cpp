#include "games/snakes_ladder/core/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/process/ProcessReset.h"
#include "games/snakes_ladder/entity/Sound.h"

namespace Snakes_Ladder::Scripts::Core {

// The closing nullptr must stay last, since loops over the names stop there.
const char* const AudioManager::kEffects[] = {"btn_click", "DiceRoll",  "PuckWalk",  "SnakeHiss", "Slide",   "LadderClimbing",
                                              "ToggleTurn", "clock_tick", "InHome", "LoseSound", "YouWin", "scroll", nullptr};
const char* const AudioManager::kBackground[] = {"BG_Music", nullptr};

void AudioManager::Awake() {
    Instance = engine::Ref<AudioManager>(this);
    CreatePlayers();
    engine::Ref<AudioManager> self(this);
    playCue_ = Entity::SoundCues::OnPlay.AddListener([self](const std::string& n) {
        if (auto* a = self.get()) a->Play(n);
    });
    stopCue_ = Entity::SoundCues::OnStop.AddListener([self](const std::string& n) {
        if (auto* a = self.get()) a->Stop(n);
    });
}

void AudioManager::OnDestroy() {
    // The cue events are static and outlive this component, so its listeners would otherwise
    // remain on them after the scene is gone.
    Entity::SoundCues::OnPlay.RemoveListener(playCue_);
    Entity::SoundCues::OnStop.RemoveListener(stopCue_);
}

nlohmann::json AudioManager::Describe() const {
    return {{"effectsMuted", effectsMuted()}, {"bgmMuted", bgmMuted()}, {"sounds", sounds.entries.size()}};
}

void Sfx(const std::string& name) {
    if (auto* a = AudioManager::Instance.get()) a->Play(name);
}

void StopSfx(const std::string& name) {
    if (auto* a = AudioManager::Instance.get()) a->Stop(name);
}

}  // namespace Snakes_Ladder::Scripts::Core

PARLOR_PROCESS_RESET("snakes: sound cues", Games, {
    Snakes_Ladder::Scripts::Entity::SoundCues::OnPlay.RemoveAllListeners();
    Snakes_Ladder::Scripts::Entity::SoundCues::OnStop.RemoveAllListeners();
})
