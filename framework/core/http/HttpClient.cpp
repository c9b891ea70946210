/*
 * Runs HTTP requests in the background and hands results back through a poster. Send fills in the
 * limits on the caller's thread and queues a job; a worker takes it, performs the transfer without
 * holding the lock, and Deliver passes the response on. The mutex guards the queue, the worker
 * list, the poster and stopped_, while stopping_ repeats the stop as an atomic that running
 * transfers can poll. Shutdown is final: later requests are refused.
 */
#include "framework/core/http/HttpClient.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "framework/core/http/HttpLimits.h"
#include "framework/core/http/HttpTransfer.h"

namespace VQX::Core {
namespace {

const char* const kShutDownText = "HTTP client is shut down";

}  // namespace

HttpClient::HttpClient() { HttpTransfer::GlobalInit(); }

HttpClient::~HttpClient() { Shutdown(); }

HttpClient& HttpClient::Shared() {
    static HttpClient client;
    return client;
}

void HttpClient::SetPoster(Poster post) {
    std::lock_guard lock(mutex_);
    poster_ = std::move(post);
}

// Workers start with the first request. After shutdown the returned request is finished at once
// with an error and onDone is not called.
std::shared_ptr<PendingRequest> HttpClient::Send(HttpRequest req, Callback onDone) {
    auto pending = std::make_shared<PendingRequest>();
    HttpLimits::Apply(req);
    {
        std::lock_guard lock(mutex_);
        // Shutdown sets this flag and empties the queue under the same lock, so a job is either
        // refused here or taken over there, never stranded.
        if (!stopped_) {
            StartWorkersLocked();
            pending->MarkInFlight();
            queue_.push_back(Job{std::move(req), std::move(onDone), pending});
            wake_.notify_one();
            return pending;
        }
    }
    HttpResponse refused;
    refused.error = kShutDownText;
    pending->Finish(std::move(refused));
    return pending;
}

HttpResponse HttpClient::SendBlocking(const HttpRequest& req) {
    if (stopping_.load()) {
        HttpResponse refused;
        refused.error = kShutDownText;
        return refused;
    }
    HttpRequest limited = req;
    HttpLimits::Apply(limited);
    return HttpTransfer::Perform(limited, [this] { return stopping_.load(std::memory_order_relaxed); },
                                 req.onProgress);
}

// Call it from a thread that is not one of the workers, since a thread cannot join itself.
void HttpClient::Shutdown() {
    std::deque<Job> dropped;
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return;
        stopped_ = true;
        stopping_.store(true);
        alive_->store(false);
        dropped.swap(queue_);
        workers.swap(workers_);
        wake_.notify_all();
    }
    // Joined outside the lock, because workers need the mutex to leave their wait and to pass
    // through Deliver.
    for (auto& w : workers) w.join();
    for (auto& job : dropped) {
        HttpResponse r;
        r.error = kShutDownText;
        job.pending->Finish(std::move(r));
    }
}

std::string HttpClient::UrlEncode(std::string_view text) { return HttpTransfer::Escape(text); }

// For example "/p?a=1#top" with key "b c" and value "2" gives "/p?a=1&b%20c=2#top": the fragment
// is set aside, "&" is added because the query is not empty, and the fragment goes back last.
std::string HttpClient::AddQuery(std::string url, std::string_view key, std::string_view value) {
    const auto hash = url.find('#');
    std::string fragment;
    if (hash != std::string::npos) {
        fragment = url.substr(hash);
        url.erase(hash);
    }
    const auto question = url.find('?');
    if (question == std::string::npos) {
        url += '?';
    } else if (url.back() != '?' && url.back() != '&') {
        url += '&';
    }
    url += UrlEncode(key);
    url += '=';
    url += UrlEncode(value);
    return url + fragment;
}

// The caller must hold mutex_.
void HttpClient::StartWorkersLocked() {
    if (!workers_.empty()) return;
    for (int i = 0; i < kWorkers; ++i) workers_.emplace_back([this] { WorkerLoop(); });
}

void HttpClient::WorkerLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopped_ || !queue_.empty(); });
            // Stopping wins over queued work; Shutdown finishes those jobs itself.
            if (stopped_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        PendingRequest* pending = job.pending.get();
        const auto shouldAbort = [this, pending] { return pending->Cancelled() || stopping_.load(); };
        HttpResponse response;
        // A request cancelled while queued skips the network but still goes through Deliver, so it
        // becomes done.
        if (pending->Cancelled()) {
            response.error = "Request aborted";
        } else {
            // The reference stays valid because the job outlives the transfer; the caller's
            // progress function runs on this worker.
            const auto& userProgress = job.request.onProgress;
            response = HttpTransfer::Perform(job.request, shouldAbort, [pending, &userProgress](int64_t now, int64_t total) {
                pending->SetProgress(now, total);
                if (userProgress) userProgress(now, total);
            });
        }
        Deliver(job, std::move(response));
    }
}

void HttpClient::Deliver(Job& job, HttpResponse response) {
    auto pending = job.pending;
    Poster post;
    {
        // The poster is copied under the lock and called after it is released, so a callback run
        // inline may call Send without deadlock.
        std::lock_guard lock(mutex_);
        if (!stopped_) post = poster_;
    }
    if (stopping_.load()) {
        pending->Finish(std::move(response));
        return;
    }
    // The response is written before the hand-over; readers only look at it after done flips.
    pending->response_ = std::move(response);
    auto alive = alive_;
    // Captures no pointer to the client, as it may run after the client is gone. The shared
    // pointers keep the request and the alive flag valid until then.
    auto deliver = [pending, onDone = std::move(job.onDone), alive]() {
        struct MarkDone {
            PendingRequest* p;
            // As a destructor this marks the request done even when the callback is skipped or
            // throws, and only after it has returned.
            ~MarkDone() { p->MarkDone(); }
        } markDone{pending.get()};
        if (onDone && alive->load() && !pending->Cancelled()) onDone(pending->response_);
    };
    if (!post) {
        // With no poster the callback runs on this worker; an escaping exception must not end the pool.
        try {
            deliver();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "HTTP callback failed: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "HTTP callback failed\n");
        }
        return;
    }
    post(std::move(deliver));
}

}  // namespace VQX::Core
