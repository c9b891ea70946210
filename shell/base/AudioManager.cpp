/*
 * Plays named sounds through one audio source per list entry and mutes them as the player's sound
 * and music switches say. AudioManager finds its music and button-sound sources by their position
 * on its object, and only then adds the players for the list. The switches are applied to
 * everything at Start and in UpdateSettings, while entering and leaving the base touch only the
 * two positional sources. Timer is independent of this: it rewrites a countdown label each frame
 * until its end time.
 */
#include "shell/base/AudioManager.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/time/Clock.h"
#include "shell/base/Singleton.h"
#include "shell/entity/PlayerData.h"

namespace Project::Scripts::Base {

using Entity::PlayerData;

// Call this once per list: a second call would add new sources and overwrite the handles to the
// first ones.
void SoundList::CreatePlayers(engine::GameObject& owner) {
    for (auto& s : entries) {
        auto* src = owner.AddComponent<engine::AudioSource>();
        // A clip set on the entry wins; otherwise the sound's name is also the key of its clip.
        src->clip = s.clip ? s.clip : engine::AudioClip::Get(s.name);
        src->volume = s.volume;
        src->loop = s.loop;
        s.audioSource = engine::Ref<engine::AudioSource>(src);
    }
}

// The first entry with the name is used, so a later duplicate is never played. An unknown name
// does nothing.
void SoundList::Play(const std::string& name) {
    for (auto& s : entries)
        if (s.name == name) {
            if (auto* src = s.audioSource.get()) src->Play();
            return;
        }
}

void SoundList::Stop(const std::string& name) {
    for (auto& s : entries)
        if (s.name == name) {
            if (auto* src = s.audioSource.get()) src->Stop();
            return;
        }
}

void SoundList::Mute(bool mute) {
    for (auto& s : entries)
        if (auto* src = s.audioSource.get()) src->SetMute(mute);
}

void SoundList::StopAll() {
    for (auto& s : entries)
        if (auto* src = s.audioSource.get()) src->Stop();
}

void AudioManager::Awake() {
    if (!BecomeInstance(this, Instance)) return;
    // This Awake replaces the base one, so it has to register itself.
    Register();
    std::vector<engine::AudioSource*> players;
    for (auto& c : gameObject().components())
        if (auto* a = dynamic_cast<engine::AudioSource*>(c.get())) players.push_back(a);
    if (players.size() > 0) _music = engine::Ref<engine::AudioSource>(players[0]);
    if (players.size() > 1) _sfx = engine::Ref<engine::AudioSource>(players[1]);
    // Must follow the search above: on an object with a single source, the first named sound would
    // otherwise be taken as _sfx.
    sounds.CreatePlayers(gameObject());
}

void AudioManager::Start() {
    Invoke("StartMusic", 0.25, [this] {
        // Music is started even when muted, so turning it on later needs only an unmute.
        if (auto* m = _music.get(); m && !m->isPlaying()) m->Play();
    });
    if (auto* m = _music.get()) m->SetMute(!PlayerData::IsMusicEnabled());
    if (auto* s = _sfx.get()) s->SetMute(!PlayerData::IsSoundEnabled());
    UpdateSettings();
}

void AudioManager::PlaySfx() {
    if (auto* s = _sfx.get()) s->Play();
}

void AudioManager::ToggleBGM(bool flag) {
    // False does not force the music on; it goes back to the player's music switch.
    if (auto* m = _music.get()) m->SetMute(flag ? true : !PlayerData::IsMusicEnabled());
}

void AudioManager::UpdateSettings() {
    bool sound = PlayerData::IsSoundEnabled();
    if (auto* m = _music.get()) m->SetMute(!PlayerData::IsMusicEnabled());
    if (auto* s = _sfx.get()) s->SetMute(!sound);
    sounds.Mute(!sound);
}

void AudioManager::OnBaseEnter() {
    if (auto* s = _sfx.get()) s->SetMute(!PlayerData::IsSoundEnabled());
    if (auto* m = _music.get()) m->SetMute(!PlayerData::IsMusicEnabled());
}

void AudioManager::OnBaseExit() {
    // Only the button sound is silenced here; OnBaseEnter restores it from the sound switch.
    if (auto* s = _sfx.get()) s->SetMute(true);
}

nlohmann::json AudioManager::Describe() const {
    // A missing source is reported as muted and not playing.
    return {{"musicMuted", _music ? _music->mute() : true},
            {"musicPlaying", _music ? _music->isPlaying() : false},
            {"sfxMuted", _sfx ? _sfx->mute() : true}};
}

void Timer::Awake() {
    if (!timerText) timerText = engine::Ref<engine::Text>(GetComponent<engine::Text>());
}

// One day, 2 hours, 3 minutes and 4 seconds give "01:02:03:04".
std::string Timer::Format(engine::TimeSpan left) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d:%02d", left.Days(), left.Hours(), left.Minutes(), left.Seconds());
    return buf;
}

void Timer::OnComplete() {
    if (auto* t = timerText.get()) t->text = completeMsg;
    // Clears isActive, so the message is written once and Update stays idle until the next
    // StartTimer.
    StopTimer();
}

void Timer::Update() {
    if (!isActive) return;
    engine::TimeSpan left = endTime - engine::Clock::Now();
    // An end time already in the past also lands here, so such a timer completes on its first
    // Update.
    if (left.ticks <= 0) {
        OnComplete();
        return;
    }
    if (auto* t = timerText.get()) t->text = Format(left);
}

}  // namespace Project::Scripts::Base
