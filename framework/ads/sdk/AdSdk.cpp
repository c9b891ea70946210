#include "framework/ads/sdk/AdSdk.h"

#include "engine/process/ProcessReset.h"
#include "framework/ads/house/HouseAdNetwork.h"

namespace VQX::Ads::Sdk {

namespace {
std::shared_ptr<AdSdk>& Slot() {
    static std::shared_ptr<AdSdk> sdk;
    return sdk;
}
}  // namespace

AdSdk& AdSdk::Shared() {
    auto& sdk = Slot();
    if (!sdk) sdk = std::make_shared<House::HouseAdNetwork>();
    return *sdk;
}

// After a null is set, the next Shared call creates a new house network.
void AdSdk::SetShared(std::shared_ptr<AdSdk> sdk) { Slot() = std::move(sdk); }

}  // namespace VQX::Ads::Sdk

// A new process makes a new network: its seeded fill draws and ad numbers start again.
PARLOR_PROCESS_RESET("ad network", Framework, VQX::Ads::Sdk::AdSdk::SetShared(nullptr))
