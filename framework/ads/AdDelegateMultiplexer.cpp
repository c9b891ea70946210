/*
 * Makes a list of ad slots act as one. Loading and stopping go to each non-null slot, while a show
 * goes to the first ready one in list order, without looking at priority.
 */
#include "framework/ads/AdDelegateMultiplexer.h"

namespace VQX::Ads {

bool AdDelegateMultiplexer::IsReady() const {
    for (const auto& d : adDelegates)
        if (d && d->IsReady()) return true;
    return false;
}

void AdDelegateMultiplexer::LoadAd() {
    for (const auto& d : adDelegates)
        if (d) d->LoadAd();
}

void AdDelegateMultiplexer::StopLoading() {
    for (const auto& d : adDelegates)
        if (d) d->StopLoading();
}

engine::Routine AdDelegateMultiplexer::ShowAd() {
    return ShowFirstReady(std::static_pointer_cast<AdDelegateMultiplexer>(shared_from_this()));
}

// The shared pointer is held by the coroutine, keeping the multiplexer alive until the show ends.
engine::Routine AdDelegateMultiplexer::ShowFirstReady(std::shared_ptr<AdDelegateMultiplexer> self) {
    for (const auto& d : self->adDelegates) {
        if (d && d->IsReady()) {
            auto chosen = d;  // held for the whole show, even if the list changes meanwhile
            co_await chosen->ShowAd();
            co_return;
        }
    }
}

}  // namespace VQX::Ads
