#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Graphic.h"
#include "shell/base/BaseManager.h"

namespace Project::Scripts::Base {

// One named sound and the player made for it.
struct Sound {
    std::string name;
    std::shared_ptr<engine::AudioClip> clip;
    float volume = 1;
    bool loop = false;
    engine::Ref<engine::AudioSource> audioSource;
};

// Plays sounds by name from a list; the game sound services and the shell's share it.
class SoundList {
public:
    std::vector<Sound> entries;
    void CreatePlayers(engine::GameObject& owner);
    void Play(const std::string& name);
    void Stop(const std::string& name);
    void Mute(bool mute);
    void StopAll();
};

// The shell's sound service: menu music, the button sound and the shell's named sounds.
class AudioManager : public BaseManager {
    PARLOR_COMPONENT(AudioManager)
public:
    SoundList sounds;
    static inline engine::Ref<AudioManager> Instance;

    void Play(const std::string& soundName) { sounds.Play(soundName); }
    void PlaySfx();
    void ToggleSoundEffect(bool flag) { sounds.Mute(flag); }
    void ToggleBGM(bool flag);
    void UpdateSettings();
    void OnBaseEnter() override;
    void OnBaseExit() override;
    engine::AudioSource* music() const { return _music.get(); }
    engine::AudioSource* sfx() const { return _sfx.get(); }

    void Awake() override;
    void Start() override;
    nlohmann::json Describe() const override;

private:
    engine::Ref<engine::AudioSource> _music, _sfx;
};

// The countdown label: shows days, hours, minutes and seconds left, then its message.
class Timer : public engine::Component {
    PARLOR_COMPONENT(Timer)
public:
    engine::Ref<engine::Text> timerText;
    engine::DateTime endTime;
    bool isActive = false;
    std::string completeMsg;

    void StartTimer(engine::DateTime end) {
        endTime = end;
        isActive = true;
    }
    void StopTimer() { isActive = false; }
    void SetMessage(const std::string& m) { completeMsg = m; }
    void OnComplete();
    static std::string Format(engine::TimeSpan left);
    void Awake() override;
    void Update() override;
};

}  // namespace Project::Scripts::Base
