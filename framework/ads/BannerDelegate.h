/*
 * Models a banner slot and the static state that all banners share. A concrete banner implements
 * Show, Hide and the screen rectangle, and reports changes through the two Trigger methods, which
 * raise the events and update ActiveBanner. Objects must be owned by a shared_ptr, because
 * TriggerBannerShown calls shared_from_this.
 */
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "framework/ads/AdDelegate.h"

namespace VQX::Ads {

// Apart from None, the values run clockwise from the top centre.
enum class Position {
    None = 0,
    TopCenter = 1,
    TopRight = 2,
    CenterRight = 3,
    BottomRight = 4,
    BottomCenter = 5,
    BottomLeft = 6,
    CenterLeft = 7,
    TopLeft = 8
};

// One banner slot. The app registers no banner location, so this model is only ever driven by tests.
class BannerDelegate : public std::enable_shared_from_this<BannerDelegate> {
public:
    BannerDelegate(std::string placement, int32_t priority) : placement(std::move(placement)), priority(priority) {}
    virtual ~BannerDelegate() = default;

    std::string placement;
    int32_t priority = 0;

    virtual AdDelegateState State() const { return state_; }
    virtual void SetState(AdDelegateState s) { state_ = s; }
    virtual void Show(Position position) = 0;
    virtual engine::Rect GetRectOnScreen() const = 0;
    virtual void Hide() = 0;

    static inline AdEvent<Position, engine::Rect> OnBannerShown;
    static inline AdEvent<> OnBannerHidden;
    // Both maps use the scene location as key; a null banner here still counts as registered if
    // the position map has the key.
    static inline std::map<std::string, std::shared_ptr<BannerDelegate>> SceneLocationToBanner;
    static inline std::map<std::string, Position> SceneLocationToPosition;
    static inline std::shared_ptr<BannerDelegate> ActiveBanner;

    void TriggerBannerShown(const std::string& adNetwork, Position position);
    void TriggerBannerHidden();

private:
    AdDelegateState state_ = AdDelegateState::Free;
};

}  // namespace VQX::Ads
