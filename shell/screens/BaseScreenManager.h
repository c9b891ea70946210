#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "shell/base/BaseManager.h"
#include "shell/screens/BaseScreen.h"
#include "shell/screens/ScreenSwitcher.h"

namespace Project::Scripts::Base {
class LoadingScreen;
class DialogBox;
}  // namespace Project::Scripts::Base

namespace Project::Scripts::Screens {

// The shell's screen manager: shows one of the shell's screens at a time and routes the back key.
class BaseScreenManager : public Base::BaseManager {
    PARLOR_COMPONENT(BaseScreenManager)
public:
    engine::Ref<Base::LoadingScreen> loadingScreen;
    engine::Ref<engine::GameObject> settingScreen;
    // Filled in Awake from the children; entries are references that can go null, so loops test
    // each one.
    std::vector<engine::Ref<BaseScreen>> screens;
    engine::Ref<engine::GameObject> dialog;
    engine::Ref<Base::DialogBox> dialogBox;
    engine::Ref<engine::GameObject> welcomeOffer;
    engine::Ref<engine::GameObject> privacy1, privacy2;
    engine::Ref<engine::GameObject> rateUs;

    // Held by the first manager to wake; a later one destroys its own object while this is set.
    static inline engine::Ref<BaseScreenManager> Instance;

    BaseScreen* CurrentScreen() const { return switcher_.CurrentScreen.get(); }
    BaseScreen* nextScreen() const { return switcher_.nextScreen.get(); }
    bool switching() const { return switcher_.switching; }

    static int LaunchCount();
    static void SetLaunchCount(int v);

    void SetScreen(BaseScreen* screen) { switcher_.SetScreen(*this, screen); }
    void OnBack();
    void HideAllScreens();
    void HideAllDialogs();
    void OnBaseEnter() override;
    void OnBaseExit() override;
    void OnWelcomeOfferClose();
    void OnPrivacyPolicyClicked();
    bool DialogBoxShown() const;
    bool SettingsShown() const;

    // The aspect-ratio class of a screen, as logged ("16:9"...), empty below 3:2.
    static std::string AspectClass(float ratio);

    void Awake() override;
    void Start() override;
    void Update() override;
    // The back key is input, which wakes the loop; only a screen request waiting on a switch needs frames.
    bool WantsUpdate() const override { return switcher_.Waiting(); }
    nlohmann::json Describe() const override;

private:
    ScreenSwitcher<BaseScreen> switcher_;
};

}  // namespace Project::Scripts::Screens
