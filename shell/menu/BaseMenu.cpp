#include "shell/menu/BaseMenu.h"

#include "engine/core/Application.h"
#include "engine/process/ProcessReset.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "framework/ads/Ads_Core.h"
#include "framework/analytics/VQAnalytics.h"
#include "framework/remote/content/ContentGroupHandle.h"
#include "shell/base/AudioManager.h"
#include "shell/base/ContentManager.h"
#include "shell/base/DialogBox.h"
#include "shell/base/Utility.h"
#include "shell/entity/PlayerData.h"
#include "shell/screens/BaseScreenManager.h"
#include "shell/settings/SettingsScreen.h"

namespace Project::Scripts::Screens {

using Base::AudioManager;
using Entity::PlayerData;

namespace {
void ButtonSound() {
    if (auto* a = AudioManager::Instance.get()) a->PlaySfx();
}
void Show(BaseScreen* screen) {
    if (auto* sm = BaseScreenManager::Instance.get()) sm->SetScreen(screen);
}
Base::DialogBox* Box() { return Base::Dialog::DialogBox_.get(); }
void NetworkLost() {
    if (auto* box = Box()) box->ShowDialogBox("Network Lost", "Please check your internet connection", "Okay", nullptr);
}
}  // namespace

void BaseMenu::OnBaseEnter() {
    if (!content) return;
    engine::GameObject* made = engine::Instantiate(content, &gameObject());
    // The content is the screen's first child: labels kept on the screen draw over it, and base exit frees it.
    if (made) made->SetAsFirstSibling();
    controller = engine::Ref<BaseMenuController>(made ? made->GetComponent<BaseMenuController>() : nullptr);
}

void BaseMenu::OnBaseExit() {
    // Relies on the content being child 0, as OnBaseEnter arranged; an object placed in front of
    // it would be destroyed in its stead.
    if (gameObject().childCount() > 0) engine::Destroy(gameObject().GetChild(0));
    controller = nullptr;
}

engine::Routine BaseMenu::EnterAsync(BaseScreen*) {
    bool promote = false;
    if (!dailyRewardPromotionComplete) {
        // A first launch always promotes. Later ones do so only when Days() since the previous
        // launch is exactly 1, so 0 and 2 both give no promotion. LastLaunchTime still means the
        // previous launch here, because Initialize keeps it in memory.
        if (PlayerData::LaunchCount() == 1)
            promote = true;
        else
            promote = (engine::Clock::Now() - PlayerData::LastLaunchTime()).Days() == 1;
    }
    if (!promote) co_return;
    co_await engine::Wait::Seconds(1);
    Show(BaseScreen::DailyRewards());
    // The flag is static, so later entries skip the promotion for the rest of the process, even if
    // the menu is built anew.
    dailyRewardPromotionComplete = true;
}

void BaseMenu::OnBack() {
    auto* box = Box();
    if (!box) return;
    box->ShowDialogBox("Exit", "Are you sure you want to exit the game?", "No", "Yes", [](const std::string& answer) {
        // Compares against the caption passed above, so the two "Yes" texts must be changed
        // together.
        if (answer == "Yes") engine::Application::Quit();
    });
}

void BaseMenu::PlayTitleAnim() {
    if (auto* c = controller.get()) c->PlayTitleAnim();
}

nlohmann::json BaseMenu::Describe() const {
    return {{"dailyRewardPromotionComplete", dailyRewardPromotionComplete}, {"hasController", static_cast<bool>(controller)}};
}

void BaseMenuController::OpenGame(const Base::GameEntry& game) {
    // The event is sent before loading begins, so it counts the choice of a game and not a
    // successful load.
    VQX::Analytics::VQAnalytics::OnGameStart(game.analyticsName);
    ButtonSound();
    if (auto* cm = Base::ContentManager::Instance.get()) cm->LoadContent(game.scene, game.local);
}

void BaseMenuController::OnProfileClick() {
    ButtonSound();
    Show(BaseScreen::ProfileMenu());
}
void BaseMenuController::OnBankClick() {
    ButtonSound();
    Show(BaseScreen::Bank());
}
void BaseMenuController::OnStatisticsClick() {
    ButtonSound();
    Show(BaseScreen::Statistics());
}
void BaseMenuController::OnDailyRewardClick() {
    ButtonSound();
    Show(BaseScreen::DailyRewards());
}
void BaseMenuController::OnSettingsClick() {
    ButtonSound();
    if (auto* sm = BaseScreenManager::Instance.get())
        if (auto* panel = sm->settingScreen.get())
            if (auto* s = panel->GetComponent<SettingsScreen>()) s->Show();
}

void BaseMenuController::OnSpinWheelClicked() {
    // The connection is tested before the sound, so a refused click brings up the dialog without
    // the button sound.
    if (!Base::Utility::IsInternetConnected()) {
        NetworkLost();
        return;
    }
    ButtonSound();
    Show(BaseScreen::SpinWheel());
}

void BaseMenuController::OnFreeCoinsClicked() {
    // Sent ahead of the connection test, so clicks made offline are counted too.
    VQX::Analytics::VQAnalytics::OnAdsFreeCoins();
    if (!Base::Utility::IsInternetConnected()) {
        NetworkLost();
        return;
    }
    ButtonSound();
    VQX::Ads::Ads_Core::ShowRewarded([](bool rewarded) {
        // The balance is read when the callback runs, not at the click, so changes made in between
        // are kept: 2500 becomes 2600. Nothing is added when rewarded is false.
        if (rewarded) PlayerData::SetCoins(PlayerData::Coins() + 100);
    });
}

void BaseMenuController::OnMoreGamesClicked() {
    VQX::Analytics::VQAnalytics::OnMoreGames();
    ButtonSound();
    Base::Utility::OpenMoreGames();
}

void BaseMenuController::PlayTitleAnim() {
    if (auto* c = curtains.get()) c->SetActive(false);
    if (auto* a = titleAnimator.get()) a->Play("Title");
}

void BaseMenuController::UpdateCoins() {
    // Clearing and appending reuses the buffer reserved in Awake. As this runs on every Update,
    // the label is assigned only when its text differs.
    totalCoins.clear();
    totalCoins.append(std::to_string(PlayerData::Coins()));
    if (auto* t = coinsText.get(); t && t->text != totalCoins) t->text = totalCoins;
}

void BaseMenuController::OnEnable() {
    // Repeated on each enable, so an avatar changed while the content was inactive appears when it
    // returns.
    if (auto* a = profileAvatar.get()) a->sprite = PlayerData::CurrentAvatar();
}

void BaseMenuController::Start() {
    if (auto* c = curtains.get()) c->SetActive(true);
    engine::Log::Info("Enter base menu");
    if (auto* a = profileAvatar.get()) a->sprite = PlayerData::CurrentAvatar();
    UpdateCoins();
}

namespace {
constexpr double kShowDownloadAfter = 0.5;
}  // namespace

bool BaseMenuController::WantsUpdate() const {
    using VQX::RemoteContent::ContentGroupHandle;
    if (auto* t = coinsText.get(); t && t->text != std::to_string(PlayerData::Coins())) return true;
    const auto& all = ContentGroupHandle::All();
    for (auto& t : tileProgress) {
        engine::Text* label = t.label.get();
        if (!label) continue;
        auto it = all.find(t.scene);
        const ContentGroupHandle* h = it == all.end() ? nullptr : it->second.get();
        const bool downloading = h && h->state == ContentGroupHandle::State::Downloading && h->downloadProgress < 1;
        if (downloading || t.downloadingSince >= 0 || label->gameObject().activeSelf()) return true;
    }
    return false;
}

void BaseMenuController::UpdateTileProgress() {
    using VQX::RemoteContent::ContentGroupHandle;
    for (auto& t : tileProgress) {
        engine::Text* label = t.label.get();
        if (!label) continue;
        const auto& all = ContentGroupHandle::All();
        auto it = all.find(t.scene);
        // A scene with no content group has no handle and counts as not downloading, which keeps
        // its label hidden.
        const ContentGroupHandle* h = it == all.end() ? nullptr : it->second.get();
        // A game whose content is still arriving says so on its tile, so a person sees why it is not ready;
        // a check that finds everything already here is over before the label would be worth reading.
        const bool downloading = h && h->state == ContentGroupHandle::State::Downloading && h->downloadProgress < 1;
        // Going back to -1 makes the next download start its own waiting time.
        if (!downloading)
            t.downloadingSince = -1;
        else if (t.downloadingSince < 0)
            t.downloadingSince = engine::Time::unscaledTime;
        // A download first seen at 10.0 stays unannounced at 10.4 and is shown from 10.5. Unscaled
        // time keeps this delay independent of the game's time scale.
        const bool show = downloading && engine::Time::unscaledTime - t.downloadingSince >= kShowDownloadAfter;
        if (label->gameObject().activeSelf() != show) label->gameObject().SetActive(show);
        if (show) {
            // The cast cuts and does not round: 0.999 gives 99, so the label does not claim 100%
            // while the download is still running.
            const int percent = static_cast<int>(h->downloadProgress * 100);
            std::string text = "Downloading " + std::to_string(percent) + "%";
            if (label->text != text) label->text = std::move(text);
        }
    }
}

void CurtainsAnim::OnEnable() {
    if (auto* img = GetComponent<engine::Image>()) img->SetEnabled(true);
    // "Open" must match the state name added in BuildMenuContent, whose event calls EndOfAnim.
    if (auto* anim = GetComponent<engine::Animator>()) anim->Play("Open");
}

void CurtainsAnim::EndOfAnim() {
    engine::Log::Info("End Of Anim");
    if (auto* menu = dynamic_cast<BaseMenu*>(BaseScreen::BaseMenu())) menu->PlayTitleAnim();
}

}  // namespace Project::Scripts::Screens

PARLOR_PROCESS_RESET("menu promotion", Shell, Project::Scripts::Screens::BaseMenu::dailyRewardPromotionComplete = false)
