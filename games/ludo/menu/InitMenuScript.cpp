#include "games/ludo/menu/InitMenuScript.h"

#include "framework/analytics/VQAnalytics.h"
#include "games/ludo/screens/ScreenManager.h"
#include "games/ludo/rooms/GameManager.h"
#include "games/ludo/LudoPrefs.h"
#include "games/ludo/menu/ControlAvatars.h"
#include "games/ludo/menu/GameConfigrationController.h"
#include "shell/base/ContentManager.h"
#include "shell/base/Utility.h"
#include "shell/entity/PlayerData.h"

using Project::Scripts::Entity::PlayerData;

namespace {
bool Shown(engine::GameObject* o) { return o && o->activeSelf(); }
}  // namespace

void InitMenuScript::OnEnable() {
    Ludo::Scripts::Screens::ApplySoundVolume();
    if (auto* b = fourPlayerButton.get()) b->SetActive(StaticStrings::isFourPlayerModeEnabled);
    if (auto* t = playerName.get()) t->text = PlayerData::PlayerName();
    if (auto* a = playerAvatar.get()) a->sprite = PlayerData::CurrentAvatar();
    Update();
    if (MatchRules::RateWindowDue(LudoPrefs::kGamesPlayed.Get(), LudoPrefs::kGameRated.Get())) {
        if (auto* w = rateWindow.get()) w->SetActive(true);
        // Counted on, so the window comes once in every eight games, not on every return to the menu.
        LudoPrefs::kGamesPlayed.Set(LudoPrefs::kGamesPlayed.Get() + 1);
        engine::PlayerPrefs::Save();
    }
    engine::Ref<InitMenuScript> self(this);
    backHandler_ = Ludo::Scripts::Screens::ScreenManager::OnBackAction.AddListener(
        [self] {
            if (auto* s = self.get()) s->OnBack();
        },
        "InitMenuScript.OnBack");
}

void InitMenuScript::OnDisable() { Ludo::Scripts::Screens::ScreenManager::OnBackAction.RemoveListener(backHandler_); }

void InitMenuScript::Update() {
    if (auto* t = coinsText.get()) t->text = std::to_string(PlayerData::Coins());
}

void InitMenuScript::ShowGameConfiguration(int index) {
    auto& gm = GameManager::Instance();
    gm.type = index == 2 ? MyGameType::Private : index == 1 ? MyGameType::FourPlayer : MyGameType::TwoPlayer;
    gm.JoinedByID = false;
    if (auto* t = playButtonText.get()) t->text = index == 2 ? "Create Room" : "Play";
    if (auto* c = configuration.get()) {
        c->gameObject().SetActive(false);  // shown afresh, so its set-up runs again
        c->gameObject().SetActive(true);
    }
}

void InitMenuScript::ShowMasterInfo() {
    if (auto* p = masterInfoPanel.get()) p->SetActive(true);
}

void InitMenuScript::RateGame() {
    LudoPrefs::kGameRated.Set(1);
    engine::PlayerPrefs::Save();
    Project::Scripts::Base::Utility::RateApp();
    CloseRateWindow();
}

void InitMenuScript::CloseRateWindow() {
    if (auto* w = rateWindow.get()) w->SetActive(false);
}

void InitMenuScript::OnBack() {
    // The innermost window closes first; the menu itself goes back to the app's menu.
    if (Shown(rateWindow.get())) return CloseRateWindow();
    if (Shown(masterInfoPanel.get())) return masterInfoPanel->SetActive(false);
    if (Shown(codeDialog.get())) return codeDialog->SetActive(false);
    if (auto* m = matchmaking.get(); m && m->gameObject().activeSelf()) {
        if (m->BackShown()) m->cancelMatching();
        return;
    }
    if (auto* c = configuration.get(); c && c->gameObject().activeSelf()) return c->gameObject().SetActive(false);
    VQX::Analytics::VQAnalytics::OnGameExit("Ludo");
    if (auto* cm = Project::Scripts::Base::ContentManager::Instance.get()) cm->LoadBaseScene();
}

nlohmann::json InitMenuScript::Describe() const {
    auto* c = configuration.get();
    auto* m = matchmaking.get();
    return {{"configuration", c && c->gameObject().activeSelf()}, {"codeDialog", Shown(codeDialog.get())},
            {"matchmaking", m && m->gameObject().activeSelf()}, {"masterInfoPanel", Shown(masterInfoPanel.get())}, {"rateWindow", Shown(rateWindow.get())}};
}
