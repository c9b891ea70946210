#include "economy/daily_rewards/DailyRewardsController.h"

#include <algorithm>
#include <limits>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "framework/analytics/VQAnalytics.h"
#include "shell/entity/PlayerData.h"
#include "shell/screens/BaseScreenManager.h"

namespace Project::Scripts::Economy {

using Entity::PlayerData;
namespace Rules = DailyRewardRules;

namespace {
void ShowMenu() {
    if (auto* sm = Screens::BaseScreenManager::Instance.get()) sm->SetScreen(Screens::BaseScreen::BaseMenu());
}
}  // namespace

Rules::Today DailyRewardsController::ReadToday() {
    // The values fill Streak by position, so their order must follow its fields. The last two are
    // passed as stored, before any cycle reset.
    Rules::Streak s{PlayerData::DailyStreakStartTime(), PlayerData::LastLaunchTime(), engine::Clock::Now(), PlayerData::LaunchCount(),
                    kLastRewarded.Get(), kLastRewardedCycle.Get()};
    return Rules::Evaluate(s);
}

int DailyRewardsController::RewardDay() const {
    auto t = ReadToday();
    engine::Log::Info("TimeSpan : " + std::to_string(t.streakDays));
    return t.rewardDay;
}

void DailyRewardsController::SetLastRewarded(int32_t day) {
    kLastRewarded.Set(day);
    engine::PlayerPrefs::Save();
}

void DailyRewardsController::SetupPanels() {
    if (coinsText) coinsText->text = std::to_string(PlayerData::Coins());
    auto today = ReadToday();
    // The one place a new cycle's reset is stored; every other read only computes it.
    if (today.resetDue) {
        engine::PlayerPrefs::Group reset;
        // Set ahead of SetLastRewarded, which ends with a Save. The cycle and the -1 belong
        // together: a new cycle stored beside the old day would make that day count as rewarded in
        // the new cycle.
        kLastRewardedCycle.Set(today.cycle);
        SetLastRewarded(-1);
    }
    engine::Log::Info("Time since last day: " + std::to_string(today.gap));
    engine::Log::Info("Last Rewarded day : " + std::to_string(today.lastRewarded));
    engine::Log::Info("TimeSpan : " + std::to_string(today.streakDays));
    // Stops at the shorter list, so a panel without a reward keeps its template look and a reward
    // without a panel is not shown.
    for (size_t i = 0; i < panels.size() && i < rewards.size(); ++i) {
        const auto& p = panels[i];
        auto view = Rules::PanelFor(today, static_cast<int>(i));
        // The set-up only hides buttons and shows marks, as the template starts the other way round.
        if (view.claimed) {
            if (auto* m = p.claimedMark.get()) m->SetActive(true);
            if (auto* b = p.panelButton.get()) b->interactable = false;
        }
        if (!view.claimable)
            if (auto* b = p.claimButton.get()) b->gameObject().SetActive(false);
        if (auto* img = p.picture.get()) img->sprite = rewards[i].panel;
    }
}

// Makes the changes SetupPanels makes for a claimed day, without evaluating the streak again. The
// index is not checked here; OnClaim has already done so.
void DailyRewardsController::MarkClaimed(int day) {
    const auto& p = panels[static_cast<size_t>(day)];
    if (auto* m = p.claimedMark.get()) m->SetActive(true);
    if (auto* b = p.panelButton.get()) b->interactable = false;
    if (auto* b = p.claimButton.get()) b->gameObject().SetActive(false);
}

void DailyRewardsController::OnClaim(int day) {
    // The day indexes both lists, the rewards for the amount and the panels for the mark, so it
    // must fit both before anything is stored.
    if (day < 0 || static_cast<size_t>(day) >= rewards.size() || static_cast<size_t>(day) >= panels.size()) return;
    auto today = ReadToday();
    // A button left over from an earlier set-up claims nothing the streak does not allow now.
    if (!Rules::PanelFor(today, day).claimable) {
        engine::Log::Warning("Day " + std::to_string(day) + " cannot be claimed now");
        return;
    }
    engine::Log::Info("Rewarded Day Saved : " + std::to_string(day));
    {
        // The claim and its coins commit together, so a crash can neither lose nor repeat them.
        engine::PlayerPrefs::Group claim;
        // Stored with the claim too, because the cycle may have changed since SetupPanels ran; the
        // day then counts for the cycle it was claimed in.
        kLastRewardedCycle.Set(today.cycle);
        SetLastRewarded(day);
        // Added in 64 bits and capped: 2147483600 coins plus 100 would overflow int32_t, so the
        // balance stops at 2147483647.
        int64_t coins = int64_t{PlayerData::Coins()} + rewards[static_cast<size_t>(day)].reward;
        PlayerData::SetCoins(static_cast<int32_t>(std::min<int64_t>(coins, std::numeric_limits<int32_t>::max())));
    }
    if (coinsText) coinsText->text = std::to_string(PlayerData::Coins());
    MarkClaimed(day);
    VQX::Analytics::VQAnalytics::OnDailyRewards();
    // The delay lets the claimed mark be seen before the menu opens. The callback captures
    // nothing, so it does not depend on this controller still existing.
    Invoke("ShowMenu", 0.5, [] { ShowMenu(); });
}

void DailyRewardsController::OnBack() { ShowMenu(); }

std::string DailyRewardsController::CoinsShown() const { return std::to_string(PlayerData::Coins()); }

bool DailyRewardsController::WantsUpdate() const {
    auto* t = coinsText.get();
    return t && t->text != CoinsShown();
}

void DailyRewardsController::Update() {
    if (auto* t = coinsText.get()) {
        std::string s = CoinsShown();
        if (t->text != s) t->text = s;
    }
}

// LastRewarded is the evaluated day and storedLastRewarded the raw one; they can differ while a
// due reset has not been stored yet.
nlohmann::json DailyRewardsController::Describe() const {
    auto today = ReadToday();
    nlohmann::json claimable = nlohmann::json::array();
    for (size_t i = 0; i < rewards.size(); ++i)
        if (Rules::PanelFor(today, static_cast<int>(i)).claimable) claimable.push_back(i);
    return {{"RewardDay", today.rewardDay},
            {"LastRewarded", today.lastRewarded},
            {"storedLastRewarded", kLastRewarded.Get()},
            {"streakDays", today.streakDays},
            {"gap", today.gap},
            {"claimable", claimable}};
}

void DailyRewards::OnBaseEnter() {
    if (!content) return;
    engine::GameObject* made = engine::Instantiate(content, &gameObject());
    // OnBaseExit destroys child 0, so the content has to be the first child.
    if (made) made->SetAsFirstSibling();
    // Without an instance the reference stays null, and OnBack then goes to the menu directly.
    controller = engine::Ref<DailyRewardsController>(made ? made->GetComponent<DailyRewardsController>() : nullptr);
    VQX::Analytics::VQAnalytics::ScreenView("Base", "DailyRewards");
}

void DailyRewards::OnBaseExit() {
    if (gameObject().childCount() > 0) engine::Destroy(gameObject().GetChild(0));
    controller = nullptr;
}

void DailyRewards::OnBack() {
    if (auto* c = controller.get())
        c->OnBack();
    else
        ShowMenu();
}

}  // namespace Project::Scripts::Economy
