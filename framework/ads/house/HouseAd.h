#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "framework/ads/sdk/AdSdk.h"

namespace VQX::Ads::House {

// A house ad on the screen: a full-screen canvas above everything (the progress overlay included)
// that swallows every touch, with a countdown to the end of the ad and a close button.
// Closing before the countdown ends forfeits the reward.
class HouseAd : public engine::Component {
    PARLOR_COMPONENT(HouseAd)
public:
    static constexpr int kSortingOrder = 31000;
    // Under automation an ad the viewer does not watch to the end is closed after this long.
    static constexpr double kSkipAfterSeconds = 1.0;

    struct Options {
        Sdk::AdKind kind = Sdk::AdKind::Interstitial;
        bool test = false;
        double lengthSeconds = 5;
        bool automation = false;  // the ad ends by itself
        bool watchToEnd = true;   // under automation: the viewer watches to the end
        std::function<void()> onReward;
        std::function<void()> onClosed;
    };

    // Builds the ad's canvas and starts it.
    static HouseAd* Open(Options options);
    // The ad on the screen, or nullptr.
    static HouseAd* Current() { return current_.get(); }

    // The close button's handler ("HouseAd.Close").
    void Close();

    double elapsed() const { return elapsed_; }
    double remaining() const;
    bool rewardEarned() const { return rewardEarned_; }
    Sdk::AdKind kind() const { return options_.kind; }

    void Update() override;
    void OnDestroy() override;
    nlohmann::json Describe() const override;

private:
    void Build();
    void RefreshCountdown();
    void GrantReward();
    void Finish();

    Options options_;
    double elapsed_ = 0;
    bool rewardEarned_ = false;
    bool finished_ = false;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::Text> format_;
    engine::Ref<engine::Image> progress_;

    static inline engine::Ref<HouseAd> current_;
};

}  // namespace VQX::Ads::House
