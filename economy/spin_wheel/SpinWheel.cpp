#include "economy/spin_wheel/SpinWheel.h"

#include <algorithm>
#include <limits>

#include "economy/EconomyUi.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "framework/analytics/VQAnalytics.h"
#include "shell/base/AudioManager.h"
#include "shell/entity/PlayerData.h"
#include "shell/screens/BaseScreenManager.h"

namespace Project::Scripts::Economy {

using Entity::PlayerData;
namespace Rules = SpinRules;

namespace {
void SetShown(const engine::Ref<engine::Text>& t, bool on) {
    if (auto* x = t.get()) x->gameObject().SetActive(on);
}
}  // namespace

void SpinWheelManager::StartSpin() {
    currentLerpRotationTime = 0;
    const int k = engine::Random::Range(0, Rules::kSectorCount);
    finalAngle = -(sectorsAngles[k] + 1800.f);
    isStarted = true;
    turned_ = false;
}

void SpinWheelManager::Update() {
    if (!isStarted) return;
    currentLerpRotationTime += engine::Time::deltaTime;
    auto& rotation = gameObject().rect.rotation;
    if (currentLerpRotationTime > Rules::kSpinSeconds || (turned_ && rotation == finalAngle)) {
        currentLerpRotationTime = Rules::kSpinSeconds;
        isStarted = false;
        const float from = startAngle;
        startAngle = Rules::StopAngle(finalAngle);
        rotation = Rules::RotationAt(from, finalAngle, currentLerpRotationTime);
        Grant(Rules::ResultAt(static_cast<int>(startAngle)));
        return;
    }
    rotation = Rules::RotationAt(startAngle, finalAngle, currentLerpRotationTime);
    turned_ = true;
}

void SpinWheelManager::Grant(const Rules::Result& result) {
    // The prize and the lock that follows it commit together, so a crash cannot give a free spin.
    engine::PlayerPrefs::Group spin;
    switch (result.kind) {
        case Rules::Kind::Coins: {
            spinAgain = false;
            // The sum is taken in 64 bits and capped, so a balance near the 32-bit limit stays at
            // the maximum instead of wrapping to a negative number.
            int64_t coins = int64_t{PlayerData::Coins()} + result.coins;
            PlayerData::SetCoins(static_cast<int32_t>(std::min<int64_t>(coins, std::numeric_limits<int32_t>::max())));
            Ui::Dialog("Congratulations!", "You have earned " + std::to_string(result.coins) + " coins", "Okay");
            break;
        }
        case Rules::Kind::Nothing:
            spinAgain = false;
            Ui::Dialog("Unfortunate", "Better Luck Next Time", "Okay");
            break;
        case Rules::Kind::ExtraSpin:
            spinAgain = true;
            Ui::Dialog("Congratulations!", "You have earned 1 extra spin", "Okay");
            break;
    }
    if (!spinAgain) {
        // What is stored is the moment the lock ends, three hours ahead, although the key and
        // field names speak of the last spin.
        engine::DateTime next = engine::Clock::Now() + Rules::kLock;
        kLastSpinTime.Set(next.ToString());
        if (auto* s = spinWheel.get()) s->StartTimer(next);
    }
}

nlohmann::json SpinWheelManager::Describe() const {
    return {{"isStarted", isStarted},          {"spinAgain", spinAgain},
            {"finalAngle", finalAngle},        {"startAngle", startAngle},
            {"rotation", gameObject().rect.rotation}, {"currentLerpRotationTime", currentLerpRotationTime}};
}

void SpinWheel::OnSpin() {
    if (isTimerStarted) return;
    if (auto* a = Base::AudioManager::Instance.get()) a->Play("SpinWheel");
    VQX::Analytics::VQAnalytics::OnSpinWheel();
    if (auto* m = spinWheelManager.get()) m->StartSpin();
}

void SpinWheel::OnBack() {
    if (auto* sm = Screens::BaseScreenManager::Instance.get()) sm->SetScreen(Screens::BaseScreen::BaseMenu());
}

void SpinWheel::StartTimer(engine::DateTime lastSpinTime) {
    LastSpinTime = lastSpinTime;
    isTimerStarted = true;
    isActive = true;
    SetShown(spinText, false);
    SetShown(timerText, true);
    if (auto* b = spinButton.get()) b->interactable = false;
}

void SpinWheel::OnComplete() {
    isTimerStarted = false;
    SetShown(spinText, true);
    SetShown(timerText, false);
    if (auto* b = spinButton.get()) b->interactable = true;
}

engine::Routine SpinWheel::EnterAsync(BaseScreen*) {
    VQX::Analytics::VQAnalytics::ScreenView("Base", "SpinWheel");
    // The stored time is read on the first entry alone; later entries rely on the state in memory,
    // which Grant updates through StartTimer.
    if (!started_) {
        started_ = true;
        const engine::DateTime now = engine::Clock::Now();
        // Text that cannot be read back counts as absent: the spin is allowed now.
        auto stored = engine::DateTime::Parse(kLastSpinTime.Get());
        LastSpinTime = stored ? *stored : now;
        if (LastSpinTime <= now)
            OnComplete();
        else
            StartTimer(LastSpinTime);
    }
    co_return;
}

void SpinWheel::Update() {
    if (!isActive) return;
    engine::TimeSpan remaining = LastSpinTime - engine::Clock::Now();
    if (remaining.ticks <= 0) {
        OnComplete();
        return;
    }
    if (auto* t = timerText.get()) {
        std::string s = Rules::FormatRemaining(remaining);
        // Assigning on a change alone touches the text about once a second instead of on each
        // frame.
        if (t->text != s) t->text = s;
    }
}

nlohmann::json SpinWheel::Describe() const {
    nlohmann::json j = {{"isTimerStarted", isTimerStarted},
                        {"isActive", isActive},
                        {"LastSpinTime", LastSpinTime.ToString()},
                        {"storedLastSpinTime", kLastSpinTime.Get()},
                        {"timerText", timerText ? timerText->text : ""}};
    if (auto* m = spinWheelManager.get()) {
        j["spinAgain"] = m->spinAgain;
        j["isStarted"] = m->isStarted;
        j["rotation"] = m->gameObject().rect.rotation;
    }
    return j;
}

}  // namespace Project::Scripts::Economy
