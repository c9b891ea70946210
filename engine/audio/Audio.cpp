#include "engine/audio/Audio.h"

#include <map>

#include "engine/process/ProcessReset.h"
#include "engine/core/Time.h"

namespace engine {

float AudioClip::Length() const {
    // A negative length means not yet known; the provider's answer is kept, and without a provider
    // 0.5 seconds is assumed.
    if (length_ < 0) length_ = lengthProvider ? lengthProvider(name) : 0.5f;
    return length_;
}

std::shared_ptr<AudioClip> AudioClip::Get(const std::string& name) {
    static std::map<std::string, std::shared_ptr<AudioClip>> cache;
    auto& slot = cache[name];
    if (!slot) {
        slot = std::make_shared<AudioClip>();
        slot->name = name;
    }
    return slot;
}

float AudioSource::EffectiveVolume() const { return mute_ ? 0 : volume * AudioListener::volume; }

void AudioSource::SetMute(bool m) {
    mute_ = m;
    if (voice_ >= 0 && AudioBackend::current) AudioBackend::current->SetVolume(voice_, EffectiveVolume());
}

void AudioSource::SetVolume(float v) {
    volume = v;
    if (voice_ >= 0 && AudioBackend::current) AudioBackend::current->SetVolume(voice_, EffectiveVolume());
}

void AudioSource::Play() {
    if (!clip) return;
    Stop();
    SoundRecorder::Record(clip->name);
    startedAt_ = Time::realtimeSinceStartup;
    if (AudioBackend::current) voice_ = AudioBackend::current->Play(*clip, EffectiveVolume(), loop);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) return;
    SoundRecorder::Record(oneShot->name);
    // The voice id is dropped, so Stop and later volume changes on this source do not reach a
    // one-shot.
    if (AudioBackend::current && !mute_) AudioBackend::current->Play(*oneShot, EffectiveVolume() * volumeScale, false);
}

void AudioSource::Stop() {
    if (voice_ >= 0 && AudioBackend::current) AudioBackend::current->Stop(voice_);
    voice_ = -1;
    startedAt_ = -1;
}

bool AudioSource::isPlaying() const {
    if (startedAt_ < 0 || !clip) return false;
    // Judged by the engine's clock rather than the backend: a clip of 0.5 seconds started at 10
    // counts as playing until 10.5, unless it loops.
    return loop || Time::realtimeSinceStartup - startedAt_ < clip->Length();
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}
void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

nlohmann::json AudioSource::Describe() const {
    return {{"clip", clip ? clip->name : ""}, {"volume", volume}, {"loop", loop}, {"mute", mute_}, {"isPlaying", isPlaying()}};
}

}  // namespace engine

PARLOR_PROCESS_RESET("audio listener", Engine, {
    engine::AudioListener::volume = 1;
    engine::AudioListener::pause = false;
})
