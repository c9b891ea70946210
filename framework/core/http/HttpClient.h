#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "framework/core/http/HttpTypes.h"
#include "framework/core/http/PendingRequest.h"

namespace VQX::Core {

// Asynchronous HTTP(S) on a small pool of worker threads; results come back through the poster.
class HttpClient {
public:
    using Poster = std::function<void(std::function<void()>)>;
    using Callback = std::function<void(const HttpResponse&)>;

    static constexpr int kWorkers = 2;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    static HttpClient& Shared();

    // How results reach the app's main thread; the framework sets this to its RunOnMainThread.
    // Default: the result is delivered inline on the worker.
    void SetPoster(Poster post);

    std::shared_ptr<PendingRequest> Send(HttpRequest req, Callback onDone = {});
    // For use off the main thread only: it blocks until the transfer ends.
    HttpResponse SendBlocking(const HttpRequest& req);
    // Aborts transfers and joins the workers; callbacks not yet run are dropped, every pending request becomes done.
    void Shutdown();

    static std::string UrlEncode(std::string_view text);
    // Appends key=value (both encoded) to the query, before any fragment.
    static std::string AddQuery(std::string url, std::string_view key, std::string_view value);

private:
    struct Job {
        HttpRequest request;
        Callback onDone;
        std::shared_ptr<PendingRequest> pending;
    };

    void StartWorkersLocked();
    void WorkerLoop();
    void Deliver(Job& job, HttpResponse response);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    std::vector<std::thread> workers_;
    Poster poster_;
    bool stopped_ = false;
    std::atomic<bool> stopping_{false};
    // Read by results already handed to the poster, which may run after this client is shut down.
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
};

}  // namespace VQX::Core
