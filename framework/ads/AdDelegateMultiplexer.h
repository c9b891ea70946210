#pragma once
#include <memory>
#include <vector>

#include "framework/ads/AdDelegate.h"

namespace VQX::Ads {

// Fronts the slots of several networks as one slot; its own state stays Free.
class AdDelegateMultiplexer : public AdDelegate {
public:
    explicit AdDelegateMultiplexer(std::vector<std::shared_ptr<AdDelegate>> delegates)
        : AdDelegate("Default", 1), adDelegates(std::move(delegates)) {}

    std::vector<std::shared_ptr<AdDelegate>> adDelegates;

    bool IsReady() const override;
    void LoadAd() override;
    engine::Routine ShowAd() override;
    void StopLoading() override;

private:
    static engine::Routine ShowFirstReady(std::shared_ptr<AdDelegateMultiplexer> self);
};

}  // namespace VQX::Ads
