#include "shell/settings/SettingsScreen.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/time/Clock.h"
#include "shell/base/AudioManager.h"
#include "shell/base/Utility.h"
#include "shell/entity/PlayerData.h"
#include "shell/screens/BackKey.h"
#include "shell/screens/BaseScreenManager.h"

namespace Project::Scripts::Screens {

using Base::AudioManager;
using Entity::PlayerData;
using engine::Ref;

namespace {
void ButtonSound() {
    if (auto* a = AudioManager::Instance.get()) a->PlaySfx();
}
// Called after the PlayerData write, so the update runs with the new value already stored. Without
// an audio manager the setting is still kept.
void ApplySound() {
    if (auto* a = AudioManager::Instance.get()) a->UpdateSettings();
}
}  // namespace

// By now the builder has filled the button handles, which it does only after adding the component;
// binding at creation would find them empty.
void SettingsScreen::Start() {
    Ref<SettingsScreen> self(this);
    // A tap passes true, meaning flip the value, whereas Show passes false to redraw only. The
    // joined name, such as SettingsScreen.OnSoundToggle, equals the handler name the builder gave
    // the same button. A missing button is skipped.
    auto bind = [self](engine::Ref<engine::Button>& b, const char* name, void (SettingsScreen::*fn)(bool)) {
        if (auto* btn = b.get()) btn->Bind(std::string("SettingsScreen.") + name, [self, fn] { if (self) (self.get()->*fn)(true); });
    };
    bind(soundToggle, "OnSoundToggle", &SettingsScreen::OnSoundToggle);
    bind(musicToggle, "OnMusicToggle", &SettingsScreen::OnMusicToggle);
    bind(vibrationToggle, "OnVibrationToggle", &SettingsScreen::OnVibrationToggle);
    // Comes after the bindings, so the panel has working switches when it is first shown.
    gameObject().SetActive(false);
}

void SettingsScreen::Update() {
    if (BackKey::ForSettingsPanel()) OnBack();
}

// A missing button or image is passed over, so a call made before the handles are filled has no
// effect.
void SettingsScreen::Draw(const engine::Ref<engine::Button>& b, bool on) {
    if (auto* btn = b.get())
        if (auto* img = btn->GetComponent<engine::Image>()) img->sprite = on ? toggleOn : toggleOff;
}

// Touches sprites only. Unlike the toggle handlers it never calls the audio manager, which suits a
// call on each enable.
void SettingsScreen::DrawSwitches() {
    Draw(soundToggle, PlayerData::IsSoundEnabled());
    Draw(musicToggle, PlayerData::IsMusicEnabled());
    Draw(vibrationToggle, PlayerData::IsVibrationEnabled());
}

// False makes each handler leave the stored value alone and just redraw, and the first two also
// refresh the audio manager.
void SettingsScreen::Show() {
    gameObject().SetActive(true);
    OnSoundToggle(false);
    OnMusicToggle(false);
    OnVibrationToggle(false);
}

// The order matters: store, then draw, then apply, as both later steps depend on the stored value.
// With sound on, a tap stores off, shows the toggleOff sprite and updates the audio; a call with
// false repeats the last two steps without a change.
void SettingsScreen::OnSoundToggle(bool valChanged) {
    if (valChanged) PlayerData::SetIsSoundEnabled(!PlayerData::IsSoundEnabled());
    Draw(soundToggle, PlayerData::IsSoundEnabled());
    ApplySound();
}

void SettingsScreen::OnMusicToggle(bool valChanged) {
    if (valChanged) PlayerData::SetIsMusicEnabled(!PlayerData::IsMusicEnabled());
    Draw(musicToggle, PlayerData::IsMusicEnabled());
    ApplySound();
}

// Has no ApplySound step, because vibration is no concern of the audio manager.
void SettingsScreen::OnVibrationToggle(bool valChanged) {
    if (valChanged) PlayerData::SetIsVibrationEnabled(!PlayerData::IsVibrationEnabled());
    Draw(vibrationToggle, PlayerData::IsVibrationEnabled());
}

void SettingsScreen::OnCreditsClicked() {
    ButtonSound();
    // The credits are a screen under this panel; left open, its card would cover them.
    OnBack();
    if (auto* sm = BaseScreenManager::Instance.get()) sm->SetScreen(BaseScreen::Credit());
}

// The panel stays open behind the store, unlike the credits link, which closes it first.
void SettingsScreen::OnRateMeClicked() {
    ButtonSound();
    Base::Utility::RateApp();
}

void SettingsScreen::OnPrivacyPolicyClicked() {
    ButtonSound();
    Base::Utility::PrivacyPolicy();
}

// Nothing needs saving here: each tap has already stored its value.
void SettingsScreen::OnBack() { gameObject().SetActive(false); }

nlohmann::json SettingsScreen::Describe() const {
    return {{"shown", gameObject().activeInHierarchy()},
            {"sound", PlayerData::IsSoundEnabled()},
            {"music", PlayerData::IsMusicEnabled()},
            {"vibration", PlayerData::IsVibrationEnabled()}};
}

// Asks for the prompt and may decline. Within the first four minutes after the stored launch time,
// four included, it returns at once; after that the prompt follows two seconds later if the checks
// below still hold.
void RateUs::Show() {
    auto since = engine::Clock::Now() - PlayerData::LastLaunchTime();
    if (since.Minutes() <= 4) return;
    if (auto* sm = BaseScreenManager::Instance.get()) {
        // Passed to the coroutine as an argument, not captured: the lambda object is a temporary
        // that is gone when the coroutine resumes, while arguments are copied into the coroutine's
        // own frame.
        Ref<RateUs> self(this);
        // Hosted by the persistent manager so the prompt survives the win screen's scene change.
        sm->StartCoroutine([](Ref<RateUs> me) -> engine::Routine {
            co_await engine::Wait::Seconds(2);
            // Tested after the wait, since the prompt may have been destroyed, shown or answered
            // meanwhile. If two calls overlap, the first sets rateUsActive and the second finds it
            // set. Close leaves the flag on, so a dismissed prompt does not return in this
            // process.
            if (me && !me->rateUsActive && PlayerData::RateUsShown() == 0) {
                me->gameObject().SetActive(true);
                me->rateUsActive = true;
            }
        }(self));
    }
}

void RateUs::Rate() {
    // A count above zero makes the check in Show fail from now on. Closing without rating leaves
    // it at zero.
    PlayerData::SetRateUsShown(PlayerData::RateUsShown() + 1);
    Base::Utility::RateApp();
    Close();
}

void RateUs::Close() { gameObject().SetActive(false); }

void RateUs::Awake() {
    Instance = engine::Ref<RateUs>(this);
    // While shown, the prompt is the window a back press closes (not the screen under it).
    Ref<RateUs> self(this);
    BackKey::Register(gameObject(), [self] {
        if (auto* r = self.get()) r->Close();
    });
}

// Assembles one rich-text string, in which each helper wraps its text in bold and a colour.
// Headings, taglines, names, jobs and games differ only by that colour.
std::string Credit::BuildCredits() {
    auto wrap = [](const char* color, const std::string& s) { return std::string("<b><color=") + color + ">" + s + "</color></b>"; };
    auto CreditsTitle = [&](const std::string& s) { return wrap("#FFFFFF", s); };
    auto Fun_DesTitle = [&](const std::string& s) { return wrap("#00FFD0", s); };
    auto NameTitle = [&](const std::string& s) { return wrap("#FFFFFF", s); };
    auto FormatTitle = [&](const std::string& s) { return wrap("#FFF05A", s); };
    auto GameTitle = [&](const std::string& s) { return wrap("#FFF05A", s); };
    struct Member {
        const char* fun;
        const char* name;
        const char* job;
        std::vector<const char*> games;
    };
    const Member staff[] = {
        {"Rolls the dice on every idea", "Mira Okafor", "Game Director", {"Snakes & Ladders", "Wickora"}},
        {"Keeps the ladders standing", "Tomas Lindqvist", "Lead Engineer", {"Snakes & Ladders", "Ludo"}},
        {"Paints every snake a smile", "Ana Ribeiro", "Art Director", {}},
        {"Counts every run twice", "Dev Raman", "Gameplay Engineer", {"Wickora", "Tic-Tac-Toe"}},
        {"Hides the ninth number", "Yuki Tanabe", "Puzzle Designer", {"Sudoku"}},
        {"Finds the bug before you do", "Sam Achterberg", "Quality Lead", {}},
    };
    // The second argument is the fallback when the setting is absent. The site is read once
    // because it appears twice below.
    std::string web = engine::Settings::GetString("maker_website", "https://parlor.games");
    std::string support = engine::Settings::GetString("support_email", "support@parlor.games");
    std::string out = CreditsTitle("CREDITS") + "\n";
    for (auto& m : staff) {
        // Each entry starts with a blank line. Someone with two games gets five lines of text, and
        // someone with an empty list gets three.
        out += "\n" + Fun_DesTitle(m.fun) + "\n" + NameTitle(m.name) + "\n" + FormatTitle(std::string("(") + m.job + ")") + "\n";
        for (auto* g : m.games) out += GameTitle(g) + "\n";
    }
    out += "\n" + FormatTitle("Info and Support") + "\n" + web + "\n" + support + "\n";
    out += "\n" + FormatTitle("Privacy Policy") + "\n" + Base::Utility::PrivacyPolicyUrl() + "\n";
    out += "\n" + FormatTitle("Disclaimer") + "\n" +
           "This software is provided without warranty of any kind. Developers will not be liable to damages or loss relating to your use of this software." +
           "\n" + "Read more about us at " + web + ".\n";
    out += "\n" + FormatTitle("Thanks For Playing!");
    return out;
}

void Credit::Start() {
    // Text set beforehand wins; the built-in credits only fill an empty string.
    if (credits.empty()) credits = BuildCredits();
    if (auto* t = creditText.get()) t->text = credits;
}

engine::Routine Credit::EnterAsync(BaseScreen*) {
    // Hosted by the screen itself so it stops when the screen is left.
    Ref<engine::ScrollRect> scroll = scrollRect;
    // Started, not awaited: the screen switcher waits for EnterAsync to finish, so awaiting the
    // scroll would hold up every other switch for its whole length. The handle is an argument so
    // that it lives in the coroutine's frame.
    StartCoroutine([](Ref<engine::ScrollRect> sr) -> engine::Routine {
        co_await engine::Wait::Seconds(0.5);
        float t = 0;
        while (t < 1) {
            // Runs from 0 to 1 in 15 seconds; at 60 frames a second each frame adds 1/900. The cap
            // makes the last step land exactly on 1, which puts the scroll position at 0, the end
            // of the text.
            t = std::min(1.f, t + engine::Time::deltaTime / 15.f);
            if (sr) sr->SetNormalizedPosition({1 - t, 1 - t});
            co_await engine::Wait::Frame();
        }
    }(scroll));
    co_return;
}

void Credit::OnBack() {
    ButtonSound();
    if (auto* sm = BaseScreenManager::Instance.get()) sm->SetScreen(BaseScreen::BaseMenu());
}

}  // namespace Project::Scripts::Screens
