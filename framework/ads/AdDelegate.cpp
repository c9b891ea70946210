#include "framework/ads/AdDelegate.h"

namespace VQX::Ads {

const char* ToString(AdDelegateState state) {
    switch (state) {
        case AdDelegateState::Free: return "Free";
        case AdDelegateState::Loading: return "Loading";
        case AdDelegateState::Showing: return "Showing";
    }
    return "Unknown";
}

void AdDelegate::TriggerAdStarted(const std::string& adNetwork) {
    (void)adNetwork;  // kept for networks that report which of them served the show
    OnAdStarted.Invoke();
    SetState(AdDelegateState::Showing);
}

void AdDelegate::TriggerAdFinished(bool reward) {
    OnAdFinished.Invoke(reward);
    SetState(AdDelegateState::Free);
}

}  // namespace VQX::Ads
