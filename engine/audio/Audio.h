#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// A sound by name; its length comes from whoever synthesises the sounds.
class AudioClip {
public:
    std::string name;
    // Asked of the provider on first use: making a sound to learn its length is not start-up work.
    float Length() const;
    void SetLength(float seconds) { length_ = seconds; }

    static std::shared_ptr<AudioClip> Get(const std::string& name);
    static inline std::function<float(const std::string&)> lengthProvider;

private:
    mutable float length_ = -1;
};

// What actually makes sound; the headless backend is silent.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;  // returns a voice id
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    static inline AudioBackend* current = nullptr;
};

class AudioListener {
public:
    static inline float volume = 1;
    static inline bool pause = false;
};

// Names of every started sound, for automation.
class SoundRecorder {
public:
    static void Record(const std::string& name) { started_.push_back(name); }
    static std::vector<std::string> Take() {
        auto out = std::move(started_);
        started_.clear();
        return out;
    }

private:
    static inline std::vector<std::string> started_;
};

class AudioSource : public Component {
    PARLOR_COMPONENT(AudioSource)
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;

    bool mute() const { return mute_; }
    void SetMute(bool m);
    void SetVolume(float v);
    void Play();
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
    void Stop();
    bool isPlaying() const;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    nlohmann::json Describe() const override;

private:
    float EffectiveVolume() const;
    bool mute_ = false;
    int voice_ = -1;
    double startedAt_ = -1;
};

}  // namespace engine
