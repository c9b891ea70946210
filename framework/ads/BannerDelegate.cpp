/*
 * Announces banner changes and keeps ActiveBanner and the slot state in step with them.
 */
#include "framework/ads/BannerDelegate.h"

namespace VQX::Ads {

void BannerDelegate::TriggerBannerShown(const std::string& adNetwork, Position position) {
    (void)adNetwork;
    OnBannerShown.Invoke(position, GetRectOnScreen());
    ActiveBanner = shared_from_this();
    SetState(AdDelegateState::Showing);
}

void BannerDelegate::TriggerBannerHidden() {
    OnBannerHidden.Invoke();
    // Another banner may have become active meanwhile; its entry must survive.
    if (ActiveBanner.get() == this) ActiveBanner.reset();
    SetState(AdDelegateState::Free);
}

}  // namespace VQX::Ads
