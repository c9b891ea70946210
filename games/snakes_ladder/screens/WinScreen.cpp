#include "games/snakes_ladder/screens/WinScreen.h"

#include "engine/core/Application.h"
#include "framework/ads/Ads_Core.h"
#include "games/snakes_ladder/core/AudioManager.h"
#include "games/snakes_ladder/core/LevelManager.h"
#include "games/snakes_ladder/core/PlayerManager.h"
#include "games/snakes_ladder/screens/MainMenu.h"
#include "games/snakes_ladder/screens/ScreenHelpers.h"
#include "shell/base/Utility.h"
#include "shell/entity/PlayerData.h"
#include "shell/settings/SettingsScreen.h"
#include "shell/stats/Statistics.h"

namespace Snakes_Ladder::Scripts::Screens {

using Core::LevelManager;
using Core::PlayerManager;
using Project::Scripts::Entity::PlayerData;

namespace {
// Switches the whole object that carries the image, not just the image component; an unset
// reference is skipped.
void SetShown(const engine::Ref<engine::Image>& img, bool on) {
    if (auto* i = img.get()) i->gameObject().SetActive(on);
}
void Confetti(bool on) {
    auto* lm = LevelManager::Instance.get();
    if (!lm) return;
    SetActive(lm->confetti, on);
}
bool Reachable() { return engine::Application::internetReachability != engine::NetworkReachability::NotReachable; }
}  // namespace

engine::Routine WinScreen::EnterAsync(VQScreen*) {
    auto* lm = LevelManager::Instance.get();
    auto* pm = PlayerManager::Instance.get();
    auto* sm = ScreenManager::Instance.get();
    if (sm) sm->ToggleNoInternetScreen(false);
    // The overlay's mute is lifted, but a player who switched sound off keeps it off.
    if (auto* a = Core::AudioManager::Instance.get()) a->ToggleSoundEffect(!PlayerData::IsSoundEnabled());
    if (auto* r = Project::Scripts::Screens::RateUs::Instance.get()) r->Show();
    RefreshCoins(coinText);

    const bool vsComputer = lm && lm->AgainstComputer();
    const std::vector<int> ranking = pm ? pm->match().ranking() : std::vector<int>{};
    // Seat 0 is the player: the payout follows the seat, not a name the opponent could share.
    playerWon_ = vsComputer && !ranking.empty() && ranking.front() == 0;
    if (vsComputer) {
        for (auto& a : avatars) SetShown(a, true);
        for (auto& r : rankings) SetActive(r, false);
        const bool computerFirst = !ranking.empty() && ranking.front() == 1;
        SetActive(congratulations, !computerFirst);
        SetActive(youLost, computerFirst);
        SetActive(doubleReward, !computerFirst);
        Confetti(!computerFirst);
        Core::Sfx(computerFirst ? "LoseSound" : "YouWin");
    } else {
        SetActive(congratulations, true);
        SetActive(youLost, false);
        for (auto& a : avatars) SetShown(a, false);
        for (auto& r : rankings) SetActive(r, true);
        SetActive(doubleReward, false);
        Confetti(true);
    }
    if (lm)
        if (auto* p = lm->confettiParticles.get()) p->Play();
    if (pm) {
        pm->DestroyPlayers();
        pm->DestroyActivePlayers();
    }
    if (lm) lm->DestroyBoard();

    const int seats = pm ? pm->totalPlayers() : 2;
    const std::vector<std::string> names = pm ? pm->rankingNames : std::vector<std::string>{};
    for (size_t i = 0; i < leaderBoardTxt.size(); ++i) {
        auto* t = leaderBoardTxt[i].get();
        if (!t) continue;
        const bool shown = static_cast<int>(i) < seats;
        // Each row is a rank line; its parent holds the row's picture and number.
        if (auto* row = t->gameObject().parent()) row->SetActive(shown);
        t->text = i < names.size() ? names[i] : "";
    }

    if (auto* t = rewardText.get()) t->gameObject().SetActive(false);
    if (vsComputer) {
        if (auto* t = rewardText.get()) {
            t->text = "+" + std::to_string(2 * PlayerData::CurrentBet);
            t->gameObject().SetActive(true);
        }
        std::string opponent = lm ? lm->opponentAvatarSprite : "";
        std::string mine = PlayerData::CurrentAvatar();
        if (auto* a = avatars[0].get()) a->sprite = playerWon_ ? mine : opponent;
        if (auto* a = avatars[1].get()) a->sprite = playerWon_ ? opponent : mine;
    }
    using Project::Scripts::Stats::Result;
    const Result result = !vsComputer ? Result::Played : playerWon_ ? Result::Won : Result::Lost;
    Project::Scripts::Stats::Record({"Snakes_Ladder", result, vsComputer ? PlayerData::CurrentBet : 0}, playerWon_ ? 2 * PlayerData::CurrentBet : 0);
    RefreshCoins(coinText);
    co_return;
}

engine::Routine WinScreen::ExitAsync(VQScreen*) {
    // The confetti object is held by the level manager, not by this screen, so it has to be
    // switched off explicitly on leaving.
    Confetti(false);
    co_return;
}

void WinScreen::OnBack() {
    VQX::Ads::Ads_Core::ShowInterstitial();
    isExit = true;
    Click();
    if (auto* pm = PlayerManager::Instance.get()) pm->ClearData();
    if (auto* sm = ScreenManager::Instance.get()) sm->Show<MainMenu>();
}

void WinScreen::PlayAgain() {
    VQX::Ads::Ads_Core::ShowInterstitial();
    Click();
    if (auto* pm = PlayerManager::Instance.get()) pm->ClearData();
    if (auto* sm = ScreenManager::Instance.get()) sm->Show<MainMenu>();
}

void WinScreen::DoubleReward() {
    if (!Reachable()) {
        ShowDialog("Network Issue", "Please check your internet connection", "Okay");
        return;
    }
    engine::Ref<WinScreen> self(this);
    VQX::Ads::Ads_Core::ShowRewarded([self](bool rewarded) {
        WinScreen* s = self.get();
        if (!rewarded) return;
        Project::Scripts::Stats::PayWinnings("Snakes_Ladder", 2 * PlayerData::CurrentBet);
        if (s) {
            SetActive(s->doubleReward, false);
            RefreshCoins(s->coinText);
        }
    });
    RefreshCoins(coinText);
}

void WinScreen::RateUs() { Project::Scripts::Base::Utility::RateApp(); }

// Refreshed on every update, so a balance changed elsewhere also reaches the label.
void WinScreen::Update() { RefreshCoins(coinText); }

nlohmann::json WinScreen::Describe() const {
    nlohmann::json rows = nlohmann::json::array();
    // EnterAsync hides a row through its parent, which leaves the text's own active flag alone, so
    // only the state in the hierarchy tells whether the row is visible.
    for (auto& t : leaderBoardTxt)
        if (t && t->gameObject().activeInHierarchy()) rows.push_back(t->text);
    auto shown = [](const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); };
    return {{"rows", rows},
            {"isExit", isExit},
            {"congratulations", shown(congratulations)},
            {"youLost", shown(youLost)},
            {"doubleReward", shown(doubleReward)},
            {"rewardText", rewardText && rewardText->gameObject().activeSelf() ? rewardText->text : ""}};
}

}  // namespace Snakes_Ladder::Scripts::Screens
