#include "framework/ads/RewardedAdDelegate.h"

#include "framework/core/VQXManager.h"

namespace VQX::Ads {

using Core::VQXManager;

void RewardedAdDelegate::StartLoading() {
    if (looping_) return;  // one loop per slot
    looping_ = true;
    VQXManager::Instance()->StartCoroutine(LoadLoop(std::static_pointer_cast<RewardedAdDelegate>(shared_from_this())));
}

engine::Routine RewardedAdDelegate::LoadLoop(std::shared_ptr<RewardedAdDelegate> self) {
    for (;;) {
        co_await engine::Wait::Seconds(kLoadInterval);
        self->LoadAdGuarded();
    }
}

engine::Routine RewardedAdDelegate::ShowAd() {
    return Show(std::static_pointer_cast<RewardedAdDelegate>(shared_from_this()));
}

engine::Routine RewardedAdDelegate::Show(std::shared_ptr<RewardedAdDelegate> self) {
    if (!self->IsReady()) co_return;
    self->grantReward = false;
    // Showing is set before the ad opens, so an ad that fails or closes at once still ends the wait.
    self->TriggerAdStarted(NetworkName());
    std::weak_ptr<RewardedAdDelegate> weak = self;
    self->loadedAd()->Show([weak] {
        VQXManager::RunOnMainThread([weak] {
            if (auto s = weak.lock()) {
                LogInfo("Grant Reward.");
                s->grantReward = true;
            }
        });
    });
    // The frame holds `self`; the predicate takes a plain pointer because this compiler destroys a
    // lambda temporary inside co_await twice, which would drop a captured shared_ptr once too often.
    co_await engine::Wait::While([slot = self.get()] { return slot->State() == AdDelegateState::Showing; });
    self->TriggerAdFinished(self->grantReward);
}

}  // namespace VQX::Ads
