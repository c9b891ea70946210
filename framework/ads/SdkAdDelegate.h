#pragma once
#include <memory>
#include <string>

#include "framework/ads/AdDelegate.h"
#include "framework/ads/sdk/AdSdk.h"

namespace VQX::Ads {

// What the interstitial and rewarded slots of the ad network share: one loaded SDK ad, the load
// request and its answer, and the ad's closed and failed-to-open events.
class SdkAdDelegate : public AdDelegate {
public:
    SdkAdDelegate(Sdk::AdKind kind, std::string placement, int32_t priority)
        : AdDelegate(std::move(placement), priority), kind_(kind) {}

    // The slot holds an ad and the SDK says it can be shown.
    bool IsReady() const override;
    void LoadAd() override;

    // Starts the background loading loop on the framework manager.
    virtual void StartLoading() = 0;

    const std::shared_ptr<Sdk::FullScreenAd>& loadedAd() const { return ad_; }
    Sdk::AdKind kind() const { return kind_; }

    // Re-check period of the loading loop, in seconds of game time.
    static constexpr double kLoadInterval = 5.0;

    // "<network> >> " + text, to the info or error log.
    static void LogInfo(const std::string& text);
    static void LogError(const std::string& text);
    static std::string NetworkName();

protected:
    // Runs LoadAd, logging what it throws so the loop goes on.
    void LoadAdGuarded();

private:
    void OnLoaded(std::shared_ptr<Sdk::FullScreenAd> ad, std::optional<Sdk::AdError> error);
    // "Interstitial" or "Rewarded", as the log texts spell it.
    const char* Title() const;

    Sdk::AdKind kind_;
    std::shared_ptr<Sdk::FullScreenAd> ad_;
};

}  // namespace VQX::Ads
