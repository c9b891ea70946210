#pragma once
#include <atomic>
#include <cstdint>

#include "framework/core/http/HttpTypes.h"

namespace VQX::Core {

class HttpClient;

// The handle a routine waits on: it polls IsDone() once per frame, then reads Response().
class PendingRequest {
public:
    // Done flips only after the completion callback ran, so a reader that sees it also sees the callback's effects.
    bool IsDone() const { return done_.load(std::memory_order_acquire); }
    // The final response once IsDone(); an empty response before that.
    const HttpResponse& Response() const;
    // Fraction of the body received, 0..1; 1 once done.
    float Progress() const;
    // Aborts the transfer; the request still becomes done (error "Request aborted") but its callback is dropped.
    void Cancel() { cancelled_.store(true, std::memory_order_release); }
    bool Cancelled() const { return cancelled_.load(std::memory_order_acquire); }

private:
    friend class HttpClient;

    void SetProgress(int64_t now, int64_t total);
    void Finish(HttpResponse response);
    // Counted as outside work from sending until done.
    void MarkInFlight();
    void MarkDone();

    HttpResponse response_;
    std::atomic<bool> done_{false};
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> inFlight_{false};
    std::atomic<int64_t> now_{0};
    std::atomic<int64_t> total_{0};
};

}  // namespace VQX::Core
