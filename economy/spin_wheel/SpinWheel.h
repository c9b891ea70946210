#pragma once
#include <optional>
#include <string>
#include <vector>

#include "economy/spin_wheel/SpinRules.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Pref.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/screens/BaseScreen.h"

namespace Project::Scripts::Economy {

// The time from which the next spin is allowed, as general date-time text.
inline const engine::Pref<std::string> kLastSpinTime{"LastSpinTime", ""};

class SpinWheel;

// The wheel: turns for four seconds to the sector drawn, then grants its result.
class SpinWheelManager : public engine::Component {
    PARLOR_COMPONENT(SpinWheelManager)
public:
    bool isStarted = false;
    float sectorsAngles[SpinRules::kSectorCount] = {0, 45, 90, 135, 180, 225, 270, 315};
    float finalAngle = 0;
    float startAngle = 0;
    float currentLerpRotationTime = 0;
    bool spinAgain = false;
    engine::Ref<SpinWheel> spinWheel;

    void StartSpin();
    void OnEnable() override { spinAgain = false; }
    void Update() override;
    nlohmann::json Describe() const override;

private:
    void Grant(const SpinRules::Result& result);
    // Set once this spin has moved the wheel: a wheel still resting at the last spin's
    // final angle (the same sector drawn again) has not reached this spin's end.
    bool turned_ = false;
};

// The spin-wheel screen of the shell: one spin, then a three-hour lock.
class SpinWheel : public Screens::BaseScreen {
    PARLOR_COMPONENT(SpinWheel)
public:
    engine::Ref<SpinWheelManager> spinWheelManager;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> spinText;
    engine::Ref<engine::Button> spinButton;  // drawn disabled while the wheel is locked
    bool isTimerStarted = false;
    bool isActive = false;
    engine::DateTime LastSpinTime;

    void OnSpin();
    void OnBack() override;
    void StartTimer(engine::DateTime lastSpinTime);
    void OnComplete();

    engine::Routine EnterAsync(BaseScreen* previous) override;
    void Update() override;
    nlohmann::json Describe() const override;

private:
    bool started_ = false;
};

// How one sector of the wheel is drawn, from build data, in sector order (k = 0..7).
struct WheelSector {
    std::string label;
    unsigned color = 0;
};
// {"sectors":[{"label","color":"#RRGGBB"} x 8]}; nullopt with the reason in `error` otherwise.
std::optional<std::vector<WheelSector>> ParseWheelSectors(const nlohmann::json& data, std::string& error);

engine::GameObject* BuildSpinWheelScreen(engine::GameObject* parent);

}  // namespace Project::Scripts::Economy
