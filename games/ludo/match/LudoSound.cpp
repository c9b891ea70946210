#include "games/ludo/match/LudoSound.h"

#include "engine/audio/Audio.h"

namespace LudoSound {
void Play(engine::GameObject& on, const std::string& name) {
    auto* source = on.GetComponent<engine::AudioSource>();
    if (!source) source = on.AddComponent<engine::AudioSource>();
    if (auto clip = engine::AudioClip::Get(name)) source->PlayOneShot(clip);
}
}  // namespace LudoSound
