#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VQX::Ads::Sdk {

// The operations the ads adapter uses from an ad network SDK. A real SDK may call any of these
// callbacks from its own threads; the adapter moves every callback to the main thread.

struct AdapterStatus {
    std::string name;
    bool ready = false;
};

// Targeting of one request; the adapter always sends an empty one.
struct AdRequest {};

struct AdError {
    int code = 0;
    std::string message;
    std::string GetMessage() const { return message; }
};

enum class AdKind { Interstitial, Rewarded };

// A loaded full-screen ad. Exactly one of the two content events fires per show.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    virtual AdKind Kind() const = 0;
    // True while the loaded ad can still be shown.
    virtual bool CanShowAd() const = 0;
    // Covers the screen. `onUserEarnedReward` (rewarded ads only) fires when the viewer earns the reward.
    virtual void Show(std::function<void()> onUserEarnedReward) = 0;
    virtual void Destroy() = 0;
    virtual std::string GetResponseInfo() const = 0;

    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AdError&)> OnAdFullScreenContentFailed;
};

using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error)>;

class AdSdk {
public:
    virtual ~AdSdk() = default;
    // The network's name; it starts every adapter log line.
    virtual std::string NetworkName() const = 0;
    virtual void SetRequestConfiguration(const std::vector<std::string>& testDeviceIds) = 0;
    // Calls back once with a status per mediation adapter.
    virtual void Initialize(std::function<void(std::vector<AdapterStatus>)> onInitialized) = 0;
    // Calls back once with either a loaded ad or an error.
    virtual void Load(AdKind kind, const std::string& adUnitId, const AdRequest& request, LoadCallback onLoaded) = 0;
    // The network's published test units, used by debug builds.
    virtual std::string TestAdUnitId(AdKind kind) const = 0;

    // The SDK the adapters talk to: the house ad network unless a test put another in place.
    static AdSdk& Shared();
    static void SetShared(std::shared_ptr<AdSdk> sdk);
};

}  // namespace VQX::Ads::Sdk
