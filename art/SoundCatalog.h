#pragma once
#include <functional>
#include <string>
#include <vector>

#include "art/PcmClip.h"

namespace art::detail {

// One named sound and how to synthesise it; `loops` marks clips made to repeat seamlessly.
struct SoundEntry {
    std::string name;
    bool loops = false;
    std::function<PcmClip()> make;
};
using SoundList = std::vector<SoundEntry>;

void AddEffectSounds(SoundList& out);
void AddJingleSounds(SoundList& out);
void AddMusicSounds(SoundList& out);

}  // namespace art::detail
