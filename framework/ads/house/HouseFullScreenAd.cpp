/*
 * Puts a loaded house ad on the screen and passes on how the show ended. Show either refuses
 * through Fail or turns the settings of that moment into options for HouseAd::Open. The closed and
 * failed events hold this object weakly, so they are dropped if it has been released by then.
 */
#include "framework/ads/house/HouseFullScreenAd.h"

#include "framework/ads/house/HouseAd.h"
#include "framework/ads/house/HouseAdHost.h"
#include "framework/ads/house/HouseAdNetwork.h"

namespace VQX::Ads::House {

namespace {
// These differ from the network's load error codes 1 to 3, so a code alone tells a failed show
// from a failed load.
constexpr int kErrorAlreadyShown = 10;
constexpr int kErrorDestroyed = 11;
constexpr int kErrorScreenBusy = 12;
}  // namespace

std::string HouseFullScreenAd::GetResponseInfo() const {
    return std::string("{network: ") + HouseAdNetwork::kName + ", ad: " + std::to_string(id_) + ", unit: " + adUnitId_ +
           ", format: " + (kind_ == Sdk::AdKind::Interstitial ? "interstitial" : "rewarded") + (test_ ? ", test" : "") + "}";
}

// The event is posted, so it does not fire inside Show, and the handler looked up is the one set
// at delivery.
void HouseFullScreenAd::Fail(int code, const std::string& message) {
    std::weak_ptr<HouseFullScreenAd> weak = weak_from_this();
    HouseAdHost::Post([weak, code, message] {
        if (auto self = weak.lock())
            if (self->OnAdFullScreenContentFailed) self->OnAdFullScreenContentFailed(Sdk::AdError{code, message});
    });
}

void HouseFullScreenAd::Show(std::function<void()> onUserEarnedReward) {
    if (destroyed_) return Fail(kErrorDestroyed, "The ad was destroyed");
    if (shown_) return Fail(kErrorAlreadyShown, "The ad has already been shown");
    if (HouseAd::Current()) return Fail(kErrorScreenBusy, "Another ad is on the screen");
    // Set only after the checks, so an ad refused because the screen was busy can still be shown
    // later.
    shown_ = true;
    HouseAdConfig config = HouseAdConfig::FromSettings();
    HouseAd::Options options;
    options.kind = kind_;
    options.test = test_;
    options.lengthSeconds = config.lengthSeconds;
    options.automation = config.automation;
    options.watchToEnd = config.reward;
    // The reward callback moves into the on-screen ad, so unlike the closed event it does not need
    // this object to stay alive.
    if (kind_ == Sdk::AdKind::Rewarded) options.onReward = std::move(onUserEarnedReward);
    std::weak_ptr<HouseFullScreenAd> weak = weak_from_this();
    options.onClosed = [weak] {
        if (auto self = weak.lock())
            if (self->OnAdFullScreenContentClosed) self->OnAdFullScreenContentClosed();
    };
    HouseAd::Open(std::move(options));
}

}  // namespace VQX::Ads::House
