#pragma once
#include <string>

#include "engine/ui/Event.h"

namespace Snakes_Ladder::Scripts::Entity {

// The board's components name the sounds they play; the game's sound service
// listens to these cues for as long as it lives.
struct SoundCues {
    static inline engine::Event<const std::string&> OnPlay;
    static inline engine::Event<const std::string&> OnStop;
};

inline void Sfx(const std::string& name) { SoundCues::OnPlay.Invoke(name); }
inline void StopSfx(const std::string& name) { SoundCues::OnStop.Invoke(name); }

}  // namespace Snakes_Ladder::Scripts::Entity
