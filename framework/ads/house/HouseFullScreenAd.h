/*
 * Describes one loaded ad by an identity fixed at construction and two flags that only go from
 * false to true. Instances must be owned by a shared_ptr, because the event callbacks rely on
 * weak_from_this.
 */
#pragma once
#include <cstdint>
#include <string>

#include "framework/ads/sdk/AdSdk.h"

namespace VQX::Ads::House {

// One ad the house network handed out; it can be shown once.
class HouseFullScreenAd : public Sdk::FullScreenAd, public std::enable_shared_from_this<HouseFullScreenAd> {
public:
    HouseFullScreenAd(Sdk::AdKind kind, std::string adUnitId, std::uint64_t id, bool test)
        : kind_(kind), adUnitId_(std::move(adUnitId)), id_(id), test_(test) {}

    Sdk::AdKind Kind() const override { return kind_; }
    // Looks only at this ad: it can be true while Show still fails because another ad is on the
    // screen.
    bool CanShowAd() const override { return !shown_ && !destroyed_; }
    void Show(std::function<void()> onUserEarnedReward) override;
    // Blocks a later Show but does not close an ad that is already on the screen.
    void Destroy() override { destroyed_ = true; }
    std::string GetResponseInfo() const override;

    const std::string& adUnitId() const { return adUnitId_; }
    std::uint64_t id() const { return id_; }
    bool test() const { return test_; }
    bool shown() const { return shown_; }

private:
    void Fail(int code, const std::string& message);

    Sdk::AdKind kind_;
    std::string adUnitId_;
    std::uint64_t id_;
    bool test_;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace VQX::Ads::House
