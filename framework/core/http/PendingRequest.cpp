/*
 * Holds the state that the worker running a request shares with the code polling it. The response
 * is written before the done flag publishes it, while the progress counters are relaxed because no
 * other data depends on them.
 */
#include "framework/core/http/PendingRequest.h"

#include <utility>

#include "engine/core/AsyncWork.h"

namespace VQX::Core {

const HttpResponse& PendingRequest::Response() const {
    static const HttpResponse kNotYet;
    return IsDone() ? response_ : kNotYet;
}

float PendingRequest::Progress() const {
    if (IsDone()) return 1.0f;
    const int64_t total = total_.load(std::memory_order_relaxed);
    // An unknown size reads as 0 and avoids a division by zero; 50 of 200 bytes gives 0.25.
    if (total <= 0) return 0.0f;
    const int64_t now = now_.load(std::memory_order_relaxed);
    return now >= total ? 1.0f : static_cast<float>(static_cast<double>(now) / static_cast<double>(total));
}

void PendingRequest::SetProgress(int64_t now, int64_t total) {
    now_.store(now, std::memory_order_relaxed);
    total_.store(total, std::memory_order_relaxed);
}

void PendingRequest::Finish(HttpResponse response) {
    response_ = std::move(response);
    MarkDone();
}

void PendingRequest::MarkInFlight() {
    if (!inFlight_.exchange(true)) engine::AsyncWork::Begin();
}

void PendingRequest::MarkDone() {
    done_.store(true, std::memory_order_release);
    // The exchange lets only one call end the work, and none for a request that was never in
    // flight.
    if (inFlight_.exchange(false)) engine::AsyncWork::End();
}

}  // namespace VQX::Core
