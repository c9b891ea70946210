#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/platform/Pictures.h"

namespace engine {

// Mixes the named PCM clips of the sound source into the default SDL audio
// device. With no device (none present, SDL_AUDIODRIVER=dummy or a failed open)
// it stays silent and every call still works.
class SdlAudio : public AudioBackend {
public:
    static constexpr int kRate = 44100;
    static constexpr std::size_t kMaxVoices = 32;

    // `openDevice` false keeps it silent on purpose (tests drive Mix directly).
    explicit SdlAudio(bool openDevice = true);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    int Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;

    // Picks up changes of AudioListener::volume and ::pause (the frame loop calls it).
    void SyncListener();
    // Pauses the device and drops every voice, so nothing plays or reads a clip any
    // more; for a process that ends with the device still open.
    void Silence();

    bool deviceOpen() const { return device_ != 0; }
    const std::string& status() const { return status_; }  // why there is no device
    std::size_t voiceCount();
    // Mixes `frames` mono samples; the device callback calls it, tests may too.
    void Mix(int16_t* out, int frames);

private:
    struct Voice {
        int id;
        PcmView pcm;
        double pos = 0, step = 1;
        float volume = 1;
        float listenerAtSet = 1;  // the listener volume already inside `volume`
        bool loop = false;
    };
    static void Callback(void* self, Uint8* stream, int len);
    void Lock();
    void Unlock();

    SDL_AudioDeviceID device_ = 0;
    bool subsystem_ = false;
    std::string status_;
    std::vector<Voice> voices_;
    std::vector<int32_t> acc_;
    float listener_ = 1;
    bool paused_ = false;
    int nextId_ = 1;
};

}  // namespace engine
