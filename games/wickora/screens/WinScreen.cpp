#include "games/wickora/screens/WinScreen.h"

#include "framework/ads/Ads_Core.h"
#include "games/wickora/core/AudioManager.h"
#include "games/wickora/core/LevelManager.h"
#include "games/wickora/core/PlayerManager.h"
#include "games/wickora/rules/MatchTypes.h"
#include "games/wickora/rules/Selection.h"
#include "games/wickora/screens/ScreenHelpers.h"
#include "shell/base/Utility.h"
#include "shell/entity/PlayerData.h"
#include "shell/settings/SettingsScreen.h"
#include "shell/stats/Statistics.h"

namespace Wickora::Scripts::Screens {

using Core::LevelManager;
using Core::PlayerManager;
using Project::Scripts::Entity::PlayerData;

void WinScreen::Start() {
    // The label is set before Subscribe so that coins_ already has its target; OnDestroy ends the
    // subscription.
    coins_.label = coinsText;
    coins_.Subscribe();
}

void WinScreen::OnDestroy() { coins_.Unsubscribe(); }

engine::Routine WinScreen::EnterAsync(VQScreen*) {
    auto* lm = LevelManager::Instance.get();
    auto* pm = PlayerManager::Instance.get();
    if (auto* sm = ScreenManager::Instance.get()) sm->ToggleNoInternetScreen(false);
    if (auto* a = Core::AudioManager::Instance.get()) a->ToggleSoundEffect(!PlayerData::IsSoundEnabled());
    if (auto* r = Project::Scripts::Screens::RateUs::Instance.get()) r->Show();
    RefreshCoins(coinsText);
    won_ = pm && pm->UserWon();
    if (pm) pm->DestroyPlayers();

    const bool online = lm && lm->gameMode == Rules::kOnline;
    for (auto& a : avatars)
        if (auto* img = a.get()) img->gameObject().SetActive(online);
    for (size_t i = 0; i < playerWinText.size(); ++i) SetText(playerWinText[i], pm ? pm->templateNames[i] : "");
    SetText(titleImage, won_ ? congratulationsImage : youLoseImage);
    Core::Sfx(won_ ? "WinScreen" : "Lose");
    SetActive(crowns[0], won_);
    SetActive(crowns[1], !won_);
    SetActive(doubleReward, online && won_);
    for (auto& r : rewardText)
        if (auto* t = r.get()) t->gameObject().SetActive(false);
    {
        using Project::Scripts::Stats::Result;
        const Result result = !online ? Result::Played : won_ ? Result::Won : Result::Lost;
        Project::Scripts::Stats::Record({"Wickora", result, online ? PlayerData::CurrentBet : 0}, Rules::WinPayout(online, won_, PlayerData::CurrentBet));
    }
    if (!online) co_return;

    if (auto* t = rewardText[won_ ? 0 : 1].get()) t->gameObject().SetActive(true);
    for (auto& r : rewardText) SetText(r, "+" + std::to_string(2 * PlayerData::CurrentBet));
    if (auto* a = avatars[0].get()) a->sprite = PlayerData::CurrentAvatar();
    if (auto* a = avatars[1].get()) a->sprite = lm->opponentAvatarSprite;
    RefreshCoins(coinsText);
}

void WinScreen::DoubleReward() {
    if (!Reachable()) {
        ShowDialog("Network Issue", "Please check your internet connection", "Okay");
        return;
    }
    if (!Shown(doubleReward)) return;
    engine::Ref<WinScreen> self(this);
    VQX::Ads::Ads_Core::ShowRewarded([self](bool rewarded) {
        WinScreen* s = self.get();
        if (!rewarded) return;
        Project::Scripts::Stats::PayWinnings("Wickora", 2 * PlayerData::CurrentBet);
        if (s) SetActive(s->doubleReward, false);
    });
    RefreshCoins(coinsText);
}

void WinScreen::Leave(const std::string& slot) {
    VQX::Ads::Ads_Core::ShowInterstitial();
    Click();
    if (auto* pm = PlayerManager::Instance.get()) pm->ClearData();
    ShowScreen(slot);
}

void WinScreen::PlayAgain() { Leave("Selection"); }
void WinScreen::OnBack() { Leave("MainMenu"); }
void WinScreen::RateUs() { Project::Scripts::Base::Utility::RateApp(); }

nlohmann::json WinScreen::Describe() const {
    nlohmann::json names = nlohmann::json::array(), rewards = nlohmann::json::array(), crownsShown = nlohmann::json::array();
    for (auto& t : playerWinText) names.push_back(t ? t->text : "");
    for (auto& t : rewardText) rewards.push_back(t && t->gameObject().activeSelf() ? t->text : "");
    for (auto& c : crowns) crownsShown.push_back(Shown(c));
    return {{"won", won_},
            {"title", titleImage ? titleImage->text : ""},
            {"playerWinText", names},
            {"rewardText", rewards},
            {"crowns", crownsShown},
            {"doubleReward", Shown(doubleReward)}};
}

}  // namespace Wickora::Scripts::Screens
