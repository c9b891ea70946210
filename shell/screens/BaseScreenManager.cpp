#include "shell/screens/BaseScreenManager.h"

#include <cmath>
#include <limits>

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/prefs/Pref.h"
#include "shell/base/DialogBox.h"
#include "shell/base/LoadingScreen.h"
#include "shell/base/Utility.h"
#include "shell/screens/BackKey.h"

namespace Project::Scripts::Screens {

namespace {
inline const engine::Pref<int32_t> kLaunchCount{"LaunchCount", 0};

void Place(const engine::Ref<engine::GameObject>& label, float x, float y) {
    if (engine::GameObject* g = label.get()) g->rect.anchoredPosition = {x, y};
}
}  // namespace

int BaseScreenManager::LaunchCount() { return kLaunchCount.Get(); }
void BaseScreenManager::SetLaunchCount(int v) {
    kLaunchCount.Set(v);
    engine::PlayerPrefs::Save();
}

std::string BaseScreenManager::AspectClass(float ratio) {
    // The first three comparisons widen the float ratio to double, as the layout rules were tuned with.
    double r = ratio;
    if (r >= 1.87) return "19.5:9";
    if (r >= 1.74) return "16:9";
    if (r > 1.6) return "5:3";
    if (std::abs(ratio - 1.6f) <= std::numeric_limits<float>::epsilon()) return "16:10";
    if (ratio >= 1.5f) return "3:2";
    return "";
}

void BaseScreenManager::Awake() {
    engine::Screen::sleepTimeout = engine::SleepTimeout::NeverSleep;
    // Counted before the duplicate check: every creation of the base scene counts.
    SetLaunchCount(LaunchCount() + 1);
    if (Instance) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = engine::Ref<BaseScreenManager>(this);
    Register();
    engine::Ref<BaseScreenManager> self(this);
    OnLeavingBase.AddListener([self] {
        if (auto* sm = self.get()) sm->SetScreen(BaseScreen::Gameplay());
    });
    std::vector<BaseScreen*> found;
    gameObject().GetComponentsInChildren(found);
    for (auto* s : found) screens.emplace_back(s);
    engine::DontDestroyOnLoad(&gameObject());

    if (LaunchCount() == 1)
        if (auto* w = welcomeOffer.get()) w->SetActive(true);

    Place(privacy1, 0, 238);
    Place(privacy2, 8, 165);
    float ratio = static_cast<float>(engine::Screen::height) / static_cast<float>(engine::Screen::width);
    engine::Log::Info("Aspect Ratio:" + std::to_string(ratio));
    std::string cls = AspectClass(ratio);
    if (!cls.empty()) {
        engine::Log::Info(cls);
    } else {
        Place(privacy1, 0, 108);
        Place(privacy2, 8, 35);
    }
}

void BaseScreenManager::Start() {
    HideAllScreens();
    HideAllDialogs();
    // Closed only now, like the screens and the dialog box: its component takes the
    // class-wide RateUs slot when it wakes, and a part hidden before the end of the
    // build never wakes.
    if (auto* r = rateUs.get()) r->SetActive(false);
}

void BaseScreenManager::Update() {
    // The press is the shell's only when no settings panel is shown and no game screen has it.
    const bool back = BackKey::ForShell();
    switcher_.Tick(*this);
    if (back) OnBack();
}

bool BaseScreenManager::DialogBoxShown() const {
    auto* box = dialogBox.get();
    return box && box->gameObject().activeInHierarchy();
}

bool BaseScreenManager::SettingsShown() const {
    auto* s = settingScreen.get();
    return s && s->activeInHierarchy();
}

void BaseScreenManager::OnBack() {
    if (DialogBoxShown()) return;
    if (BaseScreen* cur = CurrentScreen()) cur->OnBack();
}

void BaseScreenManager::HideAllScreens() {
    for (auto& s : screens)
        if (s) s->gameObject().SetActive(false);
}

void BaseScreenManager::HideAllDialogs() {
    if (auto* d = dialog.get()) d->SetActive(false);
}

void BaseScreenManager::OnBaseEnter() {
    for (auto& s : screens)
        if (s) s->OnBaseEnter();
    SetScreen(BaseScreen::BaseMenu());
}

void BaseScreenManager::OnBaseExit() {
    for (auto& s : screens)
        if (s) s->OnBaseExit();
}

void BaseScreenManager::OnWelcomeOfferClose() {
    if (auto* w = welcomeOffer.get()) w->SetActive(false);
}

void BaseScreenManager::OnPrivacyPolicyClicked() { Base::Utility::PrivacyPolicy(); }

nlohmann::json BaseScreenManager::Describe() const {
    BaseScreen* cur = CurrentScreen();
    BaseScreen* next = nextScreen();
    return {{"CurrentScreen", cur ? cur->TypeName() : nullptr},
            {"nextScreen", next ? next->TypeName() : nullptr},
            {"switching", switching()},
            {"LaunchCount", LaunchCount()},
            {"screens", screens.size()},
            {"dialogShown", DialogBoxShown()}};
}

}  // namespace Project::Scripts::Screens
