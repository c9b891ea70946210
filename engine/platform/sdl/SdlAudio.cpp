#include "engine/platform/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/sdl/QuietStderr.h"

namespace engine {

// Each early return leaves device_ at 0 and the reason in status_; voices can still be added and
// mixed by hand.
SdlAudio::SdlAudio(bool openDevice) {
    listener_ = AudioListener::volume;
    paused_ = AudioListener::pause;
    if (!openDevice) {
        status_ = "no device requested";
        return;
    }
    // Lives until the constructor returns, so it covers both the subsystem start and the device
    // opening.
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        status_ = std::string("no audio: ") + SDL_GetError();
        return;
    }
    subsystem_ = true;
    SDL_AudioSpec want{}, have{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlAudio::Callback;
    want.userdata = this;
    // No changes allowed: SDL converts to whatever the device really plays.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        status_ = std::string("no audio device: ") + SDL_GetError();
        return;
    }
    // SDL opens devices paused; the callback starts running from here.
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
    if (AudioBackend::current == this) AudioBackend::current = nullptr;
    // Closing the device ends the callbacks before the voice list they read is destroyed. The
    // subsystem is quit only if the constructor started it.
    if (device_) SDL_CloseAudioDevice(device_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Holds off the callback while voices_ or the listener copies change. Without a device there is no
// callback, so nothing is locked.
void SdlAudio::Lock() {
    if (device_) SDL_LockAudioDevice(device_);
}
void SdlAudio::Unlock() {
    if (device_) SDL_UnlockAudioDevice(device_);
}

int SdlAudio::Play(const AudioClip& clip, float volume, bool loop) {
    int id = nextId_++;
    PcmView pcm;
    // An unknown sound still gets a voice id, so callers never see a difference.
    if (!SoundSource::get || !SoundSource::get(clip.name, pcm) || !pcm.samples || pcm.count == 0 || pcm.sampleRate <= 0) return id;
    Voice v;
    v.id = id;
    v.pcm = pcm;
    // Source samples per output sample: a 22050 Hz clip steps by 0.5, so each sample is heard
    // twice.
    v.step = static_cast<double>(pcm.sampleRate) / kRate;
    v.volume = std::max(0.f, volume);
    v.listenerAtSet = AudioListener::volume;
    v.loop = loop;
    Lock();
    listener_ = AudioListener::volume;
    paused_ = AudioListener::pause;
    // Voices are appended in start order, so the first match is the oldest. If all of them loop,
    // the oldest loop goes.
    if (voices_.size() >= kMaxVoices) {
        // Too many at once: the oldest one-shot gives way (loops are usually music).
        auto old = std::find_if(voices_.begin(), voices_.end(), [](const Voice& x) { return !x.loop; });
        voices_.erase(old != voices_.end() ? old : voices_.begin());
    }
    voices_.push_back(v);
    Unlock();
    return id;
}

// An id that has already finished, or never got a voice, matches nothing and is harmless.
void SdlAudio::Stop(int voice) {
    Lock();
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
    Unlock();
}

void SdlAudio::SetVolume(int voice, float volume) {
    Lock();
    for (auto& v : voices_)
        if (v.id == voice) {
            v.volume = std::max(0.f, volume);
            v.listenerAtSet = AudioListener::volume;
        }
    listener_ = AudioListener::volume;
    Unlock();
}

void SdlAudio::SyncListener() {
    // Compared before locking, so a frame without changes never waits for the mixer.
    if (listener_ == AudioListener::volume && paused_ == AudioListener::pause) return;
    Lock();
    listener_ = AudioListener::volume;
    paused_ = AudioListener::pause;
    Unlock();
}

void SdlAudio::Silence() {
    if (device_) SDL_PauseAudioDevice(device_, 1);
    Lock();
    voices_.clear();
    Unlock();
}

std::size_t SdlAudio::voiceCount() {
    Lock();
    std::size_t n = voices_.size();
    Unlock();
    return n;
}

void SdlAudio::Callback(void* self, Uint8* stream, int len) {
    // SDL gives the length in bytes; a mono 16-bit frame takes two.
    static_cast<SdlAudio*>(self)->Mix(reinterpret_cast<int16_t*>(stream), len / 2);
}

void SdlAudio::Mix(int16_t* out, int frames) {
    std::fill(out, out + frames, int16_t{0});
    // While paused, positions do not move, so voices resume where they stopped.
    if (paused_ || frames <= 0) return;
    // Sums are 32-bit and clipped only at the end: 32 voices at gain 4 reach about 4.2 million,
    // far from overflow.
    acc_.assign(static_cast<size_t>(frames), 0);
    for (auto& v : voices_) {
        // Volumes were set with the listener volume of that moment; later listener changes scale them.
        float ratio = v.listenerAtSet > 0 ? listener_ / v.listenerAtSet : 0;
        // A voice set to 0.5 under listener volume 1 plays at 0.25 once the listener drops to 0.5.
        float gain = std::clamp(v.volume * ratio, 0.f, 4.f);
        double len = static_cast<double>(v.pcm.count);
        for (int i = 0; i < frames; ++i) {
            if (v.pos >= len) {
                if (!v.loop) break;
                // Keeps the fraction past the end: with length 100, position 100.5 continues at
                // 0.5. Play rejects empty clips, so len is not zero.
                v.pos = std::fmod(v.pos, len);
            }
            acc_[static_cast<size_t>(i)] += static_cast<int32_t>(std::lround(v.pcm.samples[static_cast<size_t>(v.pos)] * gain));
            v.pos += v.step;
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.pos >= static_cast<double>(v.pcm.count); });
    for (int i = 0; i < frames; ++i) out[i] = static_cast<int16_t>(std::clamp(acc_[static_cast<size_t>(i)], -32768, 32767));
}

}  // namespace engine
