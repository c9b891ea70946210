#pragma once
#include "engine/audio/Audio.h"

namespace engine {

// Silent audio for headless and automation runs: voices are handed out and
// forgotten, so the game logic runs exactly as with sound.
class HeadlessAudio : public AudioBackend {
public:
    ~HeadlessAudio() override {
        if (AudioBackend::current == this) AudioBackend::current = nullptr;
    }
    int Play(const AudioClip&, float, bool) override { return next_++; }
    void Stop(int) override {}
    void SetVolume(int, float) override {}

private:
    int next_ = 1;
};

}  // namespace engine
