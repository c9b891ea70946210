#include "economy/EconomyData.h"
#include "economy/EconomyUi.h"
#include "economy/daily_rewards/DailyRewardsController.h"
#include "engine/log/Log.h"
#include "shell/ShellScreens.h"

namespace Project::Scripts::Economy {

using namespace engine;
using namespace Ui;

// Accepts the whole list or nothing: the first bad entry sets `error` and ends the parse. On
// success `error` is left untouched.
std::optional<std::vector<DailyReward>> ParseDailyRewards(const nlohmann::json& data, std::string& error) {
    if (!data.is_object() || !data.contains("rewards") || !data["rewards"].is_array()) {
        error = "daily rewards: \"rewards\" must be a list";
        return std::nullopt;
    }
    std::vector<DailyReward> out;
    for (const auto& e : data["rewards"]) {
        // Each good entry has been appended, so the size of `out` is the zero-based index of the
        // entry being read.
        std::string at = "daily reward " + std::to_string(out.size());
        if (!e.is_object() || !e.contains("panel") || !e["panel"].is_string() || !e.contains("reward") || !e["reward"].is_number_integer()) {
            error = at + ": must be {\"panel\": picture name, \"reward\": coins}";
            return std::nullopt;
        }
        // Read as 64 bits so the range check sees the large value before it is narrowed to 32.
        auto coins = e["reward"].get<int64_t>();
        if (coins <= 0 || coins > 1'000'000) {
            error = at + ": the reward must be 1 to 1000000 coins";
            return std::nullopt;
        }
        out.push_back({e["panel"].get<std::string>(), static_cast<int32_t>(coins)});
    }
    return out;
}

namespace {
// Missing data or a rejected list gives an empty list, so the screen still opens with the coin
// balance but has no day panels.
std::vector<DailyReward> LoadRewards() {
    auto data = ReadEconomyData("daily_rewards.json");
    if (!data) return {};
    std::string error;
    auto rewards = ParseDailyRewards(*data, error);
    if (!rewards) engine::Log::Error(error);
    return rewards.value_or(std::vector<DailyReward>{});
}

DailyPanel BuildPanel(GameObject* parent, DailyRewardsController* ctl, int day, const DailyReward& reward, float x, float y) {
    DailyPanel p;
    auto panel = Card(parent, "day" + std::to_string(day), x, y, 470, 300);
    auto* press = panel.go->AddComponent<engine::Button>();
    press->targetGraphic = Ref<Graphic>(panel.image());
    press->disabledLook = false;  // a claimed day shows its check mark, not a disabled look
    p.panelButton = Ref<engine::Button>(press);
    Ink(panel, "dayLabel", "Day " + std::to_string(day + 1), 0, 110, 400, 70, 46).text()->bold = true;
    auto picture = ui::Picture(panel, "picture", reward.panel, 120, 120).Pos(-120, 5);
    p.picture = Ref<Image>(picture.image());
    Ink(panel, "rewardText", std::to_string(reward.reward), 90, 5, 220, 90, 56).text()->bold = true;
    auto mark = ui::Picture(panel, "claimedMark", "icon/check", 110, 110).Pos(170, 100);
    mark.go->SetActive(false);
    p.claimedMark = Ref<GameObject>(mark.go);
    auto claim = Button(panel, "claimButton", "DailyRewardsController.OnClaim:" + std::to_string(day),
                        Call(ctl, [day](DailyRewardsController& c) { c.OnClaim(day); }), "Claim", 0, -95, 300, 90, 0x43A047, 44);
    p.claimButton = Ref<engine::Button>(claim.button());
    return p;
}

GameObject* BuildContent(GameObject* parent) {
    auto root = ui::Group(parent, "DailyRewardsContent");
    auto* ctl = root.go->AddComponent<DailyRewardsController>();
    // Must come before the panel loop, which runs once per loaded reward.
    ctl->rewards = LoadRewards();

    auto coins = ui::Panel(root, "coinsPanel", Color::Rgb(0x0E1526)).Round(40).NoRaycast();
    // The rect is put back to its defaults before the size and position are set on it.
    coins.go->rect = {};
    coins.Size(380, 100).Pos(0, 680);
    ui::Picture(coins, "coinIcon", "icon/coin", 80, 80).Anchor(0, 0.5f).Pos(55, 0);
    auto coinsText = ui::Label(coins, "coinsText", "", 52, Color::Rgb(0xFFD54F));
    coinsText.Size(260, 90).Pos(30, 0).text()->bold = true;
    ctl->coinsText = Ref<Text>(coinsText.text());

    auto container = ui::Group(root, "parentContainer");
    ctl->parentContainer = Ref<GameObject>(container.go);
    for (size_t i = 0; i < ctl->rewards.size(); ++i) {
        // Two columns, left for even indices, with integer division giving the row: reward 3 is in
        // row 1, so x is 250 and y is 440 - 330 = 110. The steps of 500 and 330 leave 30 units
        // between cards of 470 by 300.
        float x = (i % 2 == 0) ? -250.f : 250.f;
        float y = 440.f - static_cast<float>(i / 2) * 330.f;
        ctl->panels.push_back(BuildPanel(container, ctl, static_cast<int>(i), ctl->rewards[i], x, y));
    }
    return root.go;
}
}  // namespace

GameObject* BuildDailyRewardsScreen(GameObject* parent) {
    GameObject* panel = Base::ShellScreens::TitledPanel(parent, "DailyRewards", "Daily Rewards");
    auto* screen = panel->AddComponent<DailyRewards>();
    // Only stored here; the controller and the panels do not exist until the screen calls it.
    screen->content = [](GameObject* p) { return BuildContent(p); };
    return panel;
}

}  // namespace Project::Scripts::Economy
