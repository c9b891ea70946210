#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "shell/screens/BaseScreen.h"

namespace Project::Scripts::Screens {

// The settings panel over the menu: sound, music and vibration switches and links.
class SettingsScreen : public engine::Component {
    PARLOR_COMPONENT(SettingsScreen)
public:
    std::string toggleOn = "toggle/on", toggleOff = "toggle/off";
    engine::Ref<engine::Button> soundToggle, musicToggle, vibrationToggle;

    void Show();
    void OnSoundToggle(bool valChanged);
    void OnMusicToggle(bool valChanged);
    void OnVibrationToggle(bool valChanged);
    void OnCreditsClicked();
    void OnRateMeClicked();
    void OnPrivacyPolicyClicked();
    void OnBack();
    // However the panel comes up, its switches show the stored values.
    void OnEnable() override { DrawSwitches(); }
    void Start() override;
    void Update() override;
    nlohmann::json Describe() const override;

private:
    void Draw(const engine::Ref<engine::Button>& b, bool on);
    void DrawSwitches();
};

// The rate-us prompt: once per process, after a match, until the player has rated.
class RateUs : public engine::Component {
    PARLOR_COMPONENT(RateUs)
public:
    bool rateUsActive = false;
    static inline engine::Ref<RateUs> Instance;
    void Show();
    void Rate();
    void Close();
    void Awake() override;
};

// The credits screen with its auto-scrolling text.
class Credit : public BaseScreen {
    PARLOR_COMPONENT(Credit)
public:
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Text> creditText;
    std::string credits;

    static std::string BuildCredits();
    engine::Routine EnterAsync(BaseScreen* previous) override;
    void OnBack() override;
    void Start() override;
};

}  // namespace Project::Scripts::Screens
