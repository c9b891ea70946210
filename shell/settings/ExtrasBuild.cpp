#include "engine/ui/Build.h"
#include "shell/settings/ExtrasBuild.h"

#include "shell/Palette.h"
#include "shell/base/Utility.h"
#include "shell/screens/BaseScreenManager.h"
#include "shell/settings/SettingsScreen.h"

namespace Project::Scripts::Base {

using namespace engine;
using Screens::BaseScreenManager;
using Screens::RateUs;
using Screens::SettingsScreen;

namespace {
// Returns the dimmer and not the card: switching the dimmer on or off takes the card with it, so
// one handle controls the whole panel. Content goes on the card, which callers fetch through
// CardOf.
ui::Node Card(GameObject* parent, const std::string& name, float w, float h) {
    auto dim = ui::Panel(parent, name, Color::Rgb(0x000000, 0.6f));
    auto card = ui::Panel(dim, "card", Color::Rgb(Palette::kPanel)).Round(48);
    // A panel starts out stretched over its parent. Clearing the rect gives the card a rect of its
    // own, and this has to come before Size, whose result it would otherwise wipe.
    card.go->rect = {};
    card.Size(w, h);
    return dim;
}

// Relies on the child name that Card gives; the two strings have to stay equal.
GameObject* CardOf(GameObject* dim) { return dim->Find("card"); }

void BuildWelcome(GameObject* canvas, BaseScreenManager& m) {
    auto dim = Card(canvas, "welcomeOffer", 900, 900);
    GameObject* card = CardOf(dim);
    ui::Label(card, "welcomeTitle", "Welcome to Parlor!", 68, Color::Rgb(Palette::kText)).Pos(0, 330).text()->bold = true;
    ui::Picture(card, "welcomeCoin", "icon/coin", 220, 220).Pos(0, 110);
    ui::Label(card, "welcomeText", "Here are 2500 coins to start.\nStake them, win more, and have fun!", 46, Color::Rgb(0x4A5670)).Size(800, 200).Pos(0, -100);
    // The handler outlives this call, so it holds this handle by value instead of the reference m.
    Ref<BaseScreenManager> sm(&m);
    ui::Btn(card, "welcomeClose", "BaseScreenManager.OnWelcomeOfferClose", [sm] { if (sm) sm->OnWelcomeOfferClose(); }, Color::Rgb(Palette::kPrimary))
        .Size(420, 140)
        .Pos(0, -330)
        .Caption("Let's Play");
    m.welcomeOffer = Ref<GameObject>(dim.go);
    // Starts hidden; the handle stored just above is the way back to it.
    dim.Active(false);
}

void BuildPrivacyLabels(GameObject* canvas, BaseScreenManager& m) {
    // They belong to the menu: shown with it, hidden while a game runs.
    GameObject* menu = canvas->Find("BaseMenu");
    // With no menu the manager's two privacy handles stay as they were, so code that uses them has
    // to allow for empty ones.
    if (!menu) return;
    Ref<BaseScreenManager> sm(&m);
    // The button's colour has zero alpha, so only the caption shows and it reads as a line of text
    // that can be tapped.
    auto p1 = ui::Btn(menu, "privacy1", "BaseScreenManager.OnPrivacyPolicyClicked", [sm] { if (sm) sm->OnPrivacyPolicyClicked(); }, Color::Rgb(0, 0))
                  .Anchor(0.5f, 0).Size(600, 60);
    p1.Caption("Privacy Policy", 36, Color::Rgb(0xC9D4F2));
    auto p2 = ui::Label(menu, "privacy2", "By playing you accept our terms and privacy policy", 30, Color::Rgb(0x8D99B8)).Anchor(0.5f, 0).Size(1000, 50);
    m.privacy1 = Ref<GameObject>(p1.go);
    m.privacy2 = Ref<GameObject>(p2.go);
}

// Puts a caption and its switch on one line at height y and returns the switch, whose Button the
// caller stores in the SettingsScreen.
ui::Node SettingRow(GameObject* card, const std::string& label, const std::string& name, const std::string& handler, float y) {
    ui::Label(card, name + "Label", label, 52, Color::Rgb(Palette::kText), Text::Align::MiddleLeft).Size(500, 100).Pos(-110, y);
    // Bound in the panel's first frame by SettingsScreen.
    auto b = ui::Btn(card, name, handler, nullptr, Color::White(), "toggle/on").Size(220, 110).Pos(260, y);
    // Drops whatever Btn hooked up around the null callback, so the listener list is empty when
    // the real handler is bound.
    b.button()->onClick.RemoveAllListeners();
    return b;
}

void BuildSettings(GameObject* canvas, BaseScreenManager& m) {
    auto dim = Card(canvas, "settingScreen", 900, 1250);
    GameObject* card = CardOf(dim);
    // The component sits on the dimmer, so when SettingsScreen deactivates its own object the card
    // and the dimmer vanish together.
    auto* s = dim.go->AddComponent<SettingsScreen>();
    Ref<SettingsScreen> self(s);
    ui::Label(card, "settingsTitle", "Settings", 72, Color::Rgb(Palette::kText)).Pos(0, 520).text()->bold = true;
    s->soundToggle = Ref<Button>(SettingRow(card, "Sound", "soundToggle", "SettingsScreen.OnSoundToggle", 330).button());
    s->musicToggle = Ref<Button>(SettingRow(card, "Music", "musicToggle", "SettingsScreen.OnMusicToggle", 180).button());
    s->vibrationToggle = Ref<Button>(SettingRow(card, "Vibration", "vibrationToggle", "SettingsScreen.OnVibrationToggle", 30).button());
    // One row per link button. The member pointer lets the loop below make all three with a single
    // lambda.
    struct Link {
        const char* name;
        const char* caption;
        const char* handler;
        void (SettingsScreen::*fn)();
        float y;
    } links[] = {
        {"creditsButton", "Credits", "SettingsScreen.OnCreditsClicked", &SettingsScreen::OnCreditsClicked, -150},
        {"rateButton", "Rate Us", "SettingsScreen.OnRateMeClicked", &SettingsScreen::OnRateMeClicked, -300},
        {"privacyButton", "Privacy Policy", "SettingsScreen.OnPrivacyPolicyClicked", &SettingsScreen::OnPrivacyPolicyClicked, -450},
    };
    for (auto& l : links) {
        // Copied out because links is a local array: a handler that kept a reference to l would
        // dangle once this function returns.
        auto fn = l.fn;
        ui::Btn(card, l.name, l.handler, [self, fn] { if (self) (self.get()->*fn)(); }, Color::Rgb(Palette::kPrimary)).Size(600, 120).Pos(0, l.y).Caption(l.caption, 48);
    }
    // Anchored to the card's top right corner, so the negative offsets move the button inwards.
    ui::Btn(card, "closeButton", "SettingsScreen.OnBack", [self] { if (self) self->OnBack(); }, Color::White(), "icon/close")
        .Anchor(1, 1)
        .Size(110, 110)
        .Pos(-70, -70);
    m.settingScreen = Ref<GameObject>(dim.go);
}

void BuildRateUs(GameObject* canvas, BaseScreenManager& m) {
    auto dim = Card(canvas, "rateUs", 900, 760);
    GameObject* card = CardOf(dim);
    auto* r = dim.go->AddComponent<RateUs>();
    Ref<RateUs> self(r);
    ui::Label(card, "rateTitle", "Enjoying Parlor?", 68, Color::Rgb(Palette::kText)).Pos(0, 270).text()->bold = true;
    ui::Label(card, "rateStars", "\u2605\u2605\u2605\u2605\u2605", 110, Color::Rgb(0xC77700)).Pos(0, 110);  // deep amber reads on the white card
    ui::Label(card, "rateText", "Tell us with a rating in the store.", 46, Color::Rgb(0x4A5670)).Pos(0, -40);
    ui::Btn(card, "rateButton", "RateUs.Rate", [self] { if (self) self->Rate(); }, Color::Rgb(0x43A047)).Size(420, 140).Pos(0, -230).Caption("Rate Now");
    ui::Btn(card, "closeButton", "RateUs.Close", [self] { if (self) self->Close(); }, Color::White(), "icon/close").Anchor(1, 1).Size(110, 110).Pos(-70, -70);
    m.rateUs = Ref<GameObject>(dim.go);
}

void BuildDebugPanel(GameObject* canvas, Utility& u) {
    auto dim = Card(canvas, "debugDialog", 900, 600);
    GameObject* card = CardOf(dim);
    // Created empty; the utility gets a handle to it below and supplies the message.
    auto msg = ui::Label(card, "textMsg", "", 44, Color::Rgb(Palette::kText));
    msg.Size(820, 380).Pos(0, 60);
    Ref<Utility> self(&u);
    ui::Btn(card, "debugClose", "Utility.OnDebugDialogClose", [self] { if (self) self->OnDebugDialogClose(); }, Color::Rgb(Palette::kPrimary)).Size(360, 120).Pos(0, -210).Caption("Okay");
    u.dialogBox = Ref<GameObject>(dim.go);
    u.textMsg = Ref<Text>(msg.text());
}
}  // namespace

void BuildExtras(GameObject* canvas, BaseScreenManager& manager, Utility& utility) {
    BuildPrivacyLabels(canvas, manager);
    BuildWelcome(canvas, manager);
    BuildSettings(canvas, manager);
    BuildRateUs(canvas, manager);
    BuildDebugPanel(canvas, utility);
}

}  // namespace Project::Scripts::Base
