#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/daily_rewards/DailyRewardRules.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Pref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/screens/BaseScreen.h"

namespace Project::Scripts::Economy {

inline const engine::Pref<int32_t> kLastRewarded{"LastRewarded", -1};
// The seven-day cycle that "LastRewarded" belongs to, so a new cycle resets it once.
inline const engine::Pref<std::string> kLastRewardedCycle{"LastRewardedCycle", ""};

struct DailyReward {
    std::string panel;  // picture of the day
    int32_t reward = 0;
};

// One day's panel of the content, in the template's order of parts.
struct DailyPanel {
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::GameObject> claimedMark;
    engine::Ref<engine::Button> panelButton;
    engine::Ref<engine::Button> claimButton;
};

// The daily-rewards content: one panel a day of the streak; which days may be
// claimed is decided by DailyRewardRules.
class DailyRewardsController : public engine::Component {
    PARLOR_COMPONENT(DailyRewardsController)
public:
    std::vector<DailyReward> rewards;
    engine::Ref<engine::GameObject> parentContainer;
    std::vector<DailyPanel> panels;
    engine::Ref<engine::Text> coinsText;

    // The furthest day that may be claimed now, or -1.
    int RewardDay() const;
    static int32_t LastRewarded() { return kLastRewarded.Get(); }
    static void SetLastRewarded(int32_t day);
    static DailyRewardRules::Today ReadToday();

    void SetupPanels();
    void OnClaim(int day);
    void OnBack();

    void OnEnable() override { SetupPanels(); }
    void Update() override;
    // Frames only while the balance shown is not the stored one (it can change without input).
    bool WantsUpdate() const override;
    nlohmann::json Describe() const override;

private:
    std::string CoinsShown() const;
    void MarkClaimed(int day);
};

// The daily-rewards screen of the shell; its content is made on base enter.
class DailyRewards : public Screens::BaseScreen {
    PARLOR_COMPONENT(DailyRewards)
public:
    engine::Prefab content;
    engine::Ref<DailyRewardsController> controller;

    void OnBaseEnter() override;
    void OnBaseExit() override;
    void OnBack() override;
};

// The rewards of the streak's days from their build data ({"rewards":[{"panel","reward"}...]});
// nullopt with the reason in `error` when an entry is not a picture name and a positive amount.
std::optional<std::vector<DailyReward>> ParseDailyRewards(const nlohmann::json& data, std::string& error);
engine::GameObject* BuildDailyRewardsScreen(engine::GameObject* parent);

}  // namespace Project::Scripts::Economy
