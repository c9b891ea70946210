/*
 * Finds out whether the device is online and hands the answer to a callback. With a configured
 * address it sends one GET request and waits for it; otherwise it uses the reachability the engine
 * reports. Both ways end in Report, which logs the result and accepts an empty callback.
 */
#include "games/snakes_ladder/screens/InternetCheck.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "engine/log/Log.h"
#include "framework/core/http/HttpClient.h"

namespace Snakes_Ladder::Scripts::Screens {

namespace {
bool Reachable() { return engine::Application::internetReachability != engine::NetworkReachability::NotReachable; }

void Report(bool ok, const std::function<void(bool)>& done) {
    engine::Log::Info(ok ? "Success" : "Error");
    if (done) done(ok);
}
}  // namespace

engine::Routine CheckInternetConnection(std::function<void(bool connected)> done) {
    const std::string url = engine::Settings::GetString("connectivity_check_url");
    if (url.empty()) {
        // Automation only silences the warning; the fallback is used in every run without the
        // setting.
        if (!engine::Settings::GetBool("automation"))
            engine::Log::Warning("connectivity_check_url is not set; the device's reachability is used");
        co_await engine::Wait::Frame();
        Report(Reachable(), done);
        co_return;
    }
    VQX::Core::HttpRequest req;
    req.method = "GET";
    req.url = url;
    req.timeoutMs = 8000;
    req.connectTimeoutMs = 4000;
    std::shared_ptr<VQX::Core::PendingRequest> pending = VQX::Core::HttpClient::Shared().Send(std::move(req));
    // Built before the co_await: GCC 12 destroys a capturing lambda written inside co_await twice.
    auto answered = engine::Wait::Until([pending] { return pending->IsDone(); });
    co_await answered;
    // Read only once IsDone is true. Status 204 or 302 gives true; 404, or a status of 0, gives
    // false.
    const auto& r = pending->Response();
    // Any answer of the server counts as online except an error status.
    Report(r.error.empty() && r.status > 0 && r.status < 400, done);
}

}  // namespace Snakes_Ladder::Scripts::Screens
