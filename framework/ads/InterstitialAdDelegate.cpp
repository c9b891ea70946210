#include "framework/ads/InterstitialAdDelegate.h"

#include "framework/core/VQXManager.h"

namespace VQX::Ads {

void InterstitialAdDelegate::StartLoading() {
    if (IsCaching) return;  // one loop per slot
    IsCaching = true;
    Core::VQXManager::Instance()->StartCoroutine(
        CacheLoop(std::static_pointer_cast<InterstitialAdDelegate>(shared_from_this())));
}

engine::Routine InterstitialAdDelegate::CacheLoop(std::shared_ptr<InterstitialAdDelegate> self) {
    while (self->IsCaching) {
        co_await engine::Wait::Seconds(kLoadInterval);
        if (!self->IsCaching) break;  // stopped during the wait: no further request
        self->LoadAdGuarded();
    }
}

engine::Routine InterstitialAdDelegate::ShowAd() {
    return Show(std::static_pointer_cast<InterstitialAdDelegate>(shared_from_this()));
}

engine::Routine InterstitialAdDelegate::Show(std::shared_ptr<InterstitialAdDelegate> self) {
    if (!self->IsReady()) co_return;
    // Showing is set before the ad opens, so an ad that fails or closes at once still ends the wait.
    self->TriggerAdStarted(NetworkName());
    self->loadedAd()->Show(nullptr);
    // The frame holds `self`; the predicate takes a plain pointer because this compiler destroys a
    // lambda temporary inside co_await twice, which would drop a captured shared_ptr once too often.
    co_await engine::Wait::While([slot = self.get()] { return slot->State() == AdDelegateState::Showing; });
    self->TriggerAdFinished(false);
}

}  // namespace VQX::Ads
