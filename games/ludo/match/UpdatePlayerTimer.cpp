#include "games/ludo/match/UpdatePlayerTimer.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"

void UpdatePlayerTimer::Show(bool on) {
    if (!on) {
        StopWarning();
        // A hidden ring starts full and running next time.
        if (auto* t = timer.get()) t->fillAmount = 1;
        paused = false;
        expired_ = false;
        _unresponsiveThreshold = 3.0f;
    }
    if (auto* o = timerObject.get()) o->SetActive(on);
}

void UpdatePlayerTimer::Restart() {
    paused = false;
    expired_ = false;
    if (auto* t = timer.get()) t->fillAmount = 1;
    _unresponsiveThreshold = 3.0f;
}

void UpdatePlayerTimer::Pause() {
    paused = true;
    StopWarning();
}

void UpdatePlayerTimer::StopWarning() {
    if (!warning_) return;
    warning_ = false;
    if (auto* s = gameObject().GetComponent<engine::AudioSource>()) s->Stop();
}

void UpdatePlayerTimer::Update() {
    auto* t = timer.get();
    if (!t || !Shown() || paused) return;
    if (!expired_) {
        t->fillAmount -= engine::Time::deltaTime / playerTime;
        if (t->fillAmount < 0.25f && !timeSoundsStarted) {
            timeSoundsStarted = true;  // each ring warns once per match
            warning_ = true;
            auto* s = gameObject().GetComponent<engine::AudioSource>();
            if (!s) s = gameObject().AddComponent<engine::AudioSource>();
            s->clip = engine::AudioClip::Get(warningSound);
            s->loop = true;
            s->Play();
        }
        if (t->fillAmount > 0) return;
        t->fillAmount = 0;
        expired_ = true;
        StopWarning();
        // Only the local player's own ring passes its turn; the referee passes a silent seat's.
        if (myTimer) OnRingEmptied.Invoke();
    }
}

nlohmann::json UpdatePlayerTimer::Describe() const {
    return {{"shown", Shown()}, {"fill", timer ? timer->fillAmount : 0.0f}, {"paused", paused}, {"myTimer", myTimer},
            {"timeSoundsStarted", timeSoundsStarted}};
}
