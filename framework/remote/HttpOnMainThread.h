#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <utility>

#include "framework/core/VQXManager.h"
#include "framework/core/http/HttpClient.h"

namespace VQX::RemoteConfig {

// Sends a request whose answer is handled on the main thread exactly once, also when the client
// refuses the request outright (it then finishes the request without calling back).
inline std::shared_ptr<Core::PendingRequest> SendHandledOnMainThread(
    Core::HttpRequest request, std::function<void(const Core::HttpResponse&)> onMain) {
    auto handler = std::make_shared<std::function<void(const Core::HttpResponse&)>>(std::move(onMain));
    auto calledBack = std::make_shared<std::atomic<bool>>(false);
    auto pending = Core::HttpClient::Shared().Send(std::move(request), [handler, calledBack](const Core::HttpResponse& r) {
        calledBack->store(true, std::memory_order_release);
        Core::VQXManager::RunOnMainThread([handler, r] { (*handler)(r); });
    });
    // Done flips only after a callback ran, so done without one means the client refused the request.
    if (pending->IsDone() && !calledBack->load(std::memory_order_acquire)) {
        Core::HttpResponse refused = pending->Response();
        Core::VQXManager::RunOnMainThread([handler, refused] { (*handler)(refused); });
    }
    return pending;
}

}  // namespace VQX::RemoteConfig
