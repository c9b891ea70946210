#include "framework/remote/content/ContentSystem.h"

#include <fstream>
#include <iterator>

#include "engine/core/AsyncWork.h"
#include "engine/process/ProcessReset.h"
#include "engine/log/Log.h"
#include "framework/core/http/HttpClient.h"
#include "framework/core/http/HttpLimits.h"
#include "framework/remote/content/Sha256.h"

namespace VQX::RemoteContent {

namespace fs = std::filesystem;

// The total covers only the files that were missing: 30 of 120 bytes gives 0.25. It is zero until
// the job has measured them, which reads as 0; an operation that ends without a total reads as 1,
// whether it succeeded or not.
float DownloadOperation::PercentComplete() const {
    const auto total = bytesTotal_.load();
    if (total <= 0) return IsDone() ? 1.f : 0.f;
    return static_cast<float>(std::min<double>(1.0, static_cast<double>(bytesDone_.load()) / static_cast<double>(total)));
}

std::string DownloadOperation::Error() const {
    std::lock_guard lock(errorMutex_);
    return error_;
}

ContentSystem& ContentSystem::Shared() {
    static ContentSystem system;
    return system;
}

ContentSystem::ContentSystem() = default;

ContentSystem::~ContentSystem() { StopWorker(); }

// The order matters. Clearing the alive flag silences callbacks already posted and stops a
// download between files, and the shutdown unblocks a transfer. The join happens outside the lock,
// because the worker needs that lock to see the stop flag. The HTTP client goes last, as a running
// job still uses it. Callbacks of dropped jobs do not run.
void ContentSystem::StopWorker() {
    if (alive_) alive_->store(false);
    if (http_) http_->Shutdown();  // aborts a transfer in flight so the worker can end
    {
        std::lock_guard lock(queueMutex_);
        stop_ = true;
        // Jobs that will never run are no longer work in flight.
        for (size_t i = 0; i < jobs_.size(); ++i) engine::AsyncWork::End();
        jobs_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    http_.reset();
}

void ContentSystem::Reset() {
    StopWorker();
    std::lock_guard lock(mutex_);
    catalog_.reset();
    catalogWaiters_.clear();
    catalogInFlight_ = false;
    catalogFromServer_ = false;
    lastGood_.clear();
    catalogRequests_ = 0;
    hashes_.clear();
    config_ = {};
    post_ = nullptr;
}

void ContentSystem::Configure(Config config, Post post) {
    Reset();
    config_ = std::move(config);
    post_ = std::move(post);
    http_ = std::make_unique<Core::HttpClient>();
    catalogRequest_ = std::make_unique<Core::HttpRequest>();
    Core::HttpLimits::Apply(*catalogRequest_);
    fileRequest_ = std::make_unique<Core::HttpRequest>();
    fileRequest_->purpose = Core::HttpPurpose::Download;
    Core::HttpLimits::Apply(*fileRequest_);
    alive_ = std::make_shared<std::atomic<bool>>(true);
    {
        std::error_code ec;
        std::string error;
        if (fs::exists(LastGoodFile(), ec)) {
            std::ifstream in(LastGoodFile(), std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (auto kept = ContentCatalog::Parse(text, error)) {
                std::lock_guard lock(mutex_);
                lastGood_ = std::move(kept->groups);
            } else {
                engine::Log::Warning("RemoteContent : the last good catalogue is unreadable and is ignored : " + error);
            }
        }
    }
    {
        std::lock_guard lock(queueMutex_);
        stop_ = false;
    }
    worker_ = std::thread([this] { WorkerLoop(); });
}

void ContentSystem::Enqueue(std::function<void()> job) {
    {
        std::lock_guard lock(queueMutex_);
        // With no running worker the job is dropped and its callback is not called.
        if (!worker_.joinable() || stop_) return;
        // Counted under the same lock as the push, so StopWorker finds exactly one Begin for each
        // queued job.
        engine::AsyncWork::Begin();
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void ContentSystem::WorkerLoop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(queueMutex_);
            wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            // Stop is tested before the queue, so waiting jobs are not drained on shutdown.
            if (stop_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs without the lock, so other threads can queue work during a long download.
        job();
        engine::AsyncWork::End();
    }
}

// Returns a shared reference to an immutable catalogue; a job keeps working on the one it took
// even if another load replaces it.
std::shared_ptr<const ContentCatalog> ContentSystem::Catalog() const {
    std::lock_guard lock(mutex_);
    return catalog_;
}

bool ContentSystem::initialized() const {
    std::lock_guard lock(mutex_);
    return catalog_ != nullptr && catalogFromServer_;
}

std::optional<ContentGroup> ContentSystem::LastGood(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = lastGood_.find(key);
    if (it == lastGood_.end()) return std::nullopt;
    return it->second;
}

int ContentSystem::catalogRequests() const {
    std::lock_guard lock(mutex_);
    return catalogRequests_;
}

void ContentSystem::Initialize(std::function<void(bool, const std::string&)> done) {
    {
        std::lock_guard lock(mutex_);
        catalogWaiters_.push_back(std::move(done));
        // A stalled server would otherwise be waited for once per caller, one after another.
        if (catalogInFlight_) return;
        catalogInFlight_ = true;
        ++catalogRequests_;
    }
    auto alive = alive_;
    Enqueue([this, alive] {
        std::string error;
        std::optional<ContentCatalog> catalog;
        if (config_.location.empty()) {
            // Nothing is served: the catalogue is what the app ships, so every group is already here.
            catalog = BuildCatalog(config_.layout, config_.shippedDir, error);
        } else {
            Core::HttpRequest req = *catalogRequest_;
            req.url = config_.location + "/catalog.json";
            const Core::HttpResponse res = http_->SendBlocking(req);
            if (!res.error.empty())
                error = res.error;
            else if (!res.Ok())
                error = "catalogue answered HTTP " + std::to_string(res.status);
            else
                catalog = ContentCatalog::Parse(res.body, error);
        }
        const bool ok = catalog.has_value();
        std::vector<std::function<void(bool, const std::string&)>> waiters;
        {
            std::lock_guard lock(mutex_);
            if (catalog) {
                catalog_ = std::make_shared<const ContentCatalog>(std::move(*catalog));
                catalogFromServer_ = true;
            } else if (!catalog_ && !lastGood_.empty()) {
                // Out of reach: the groups downloaded earlier are served from what the cache holds.
                ContentCatalog kept;
                kept.groups = lastGood_;
                catalog_ = std::make_shared<const ContentCatalog>(std::move(kept));
                engine::Log::Warning("RemoteContent : the content server is out of reach, the last good catalogue is used : " + error);
            }
            waiters.swap(catalogWaiters_);
            catalogInFlight_ = false;
        }
        post_([alive, waiters = std::move(waiters), ok, error] {
            if (!*alive) return;
            for (auto& done : waiters)
                if (done) done(ok, error);
        });
    });
}

// Tests the cheap size first and hashes only when it agrees. The hash is remembered under path,
// size and write time, so an unchanged file is read once and a rewritten one gets a new key. A
// file that is missing or unreadable does not match.
bool ContentSystem::Matches(const fs::path& file, const ContentFile& f) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec || static_cast<std::int64_t>(size) != f.size) return false;
    const auto stamp = fs::last_write_time(file, ec);
    if (ec) return false;
    const std::string memoKey =
        file.string() + "|" + std::to_string(size) + "|" + std::to_string(stamp.time_since_epoch().count());
    {
        std::lock_guard lock(mutex_);
        if (auto it = hashes_.find(memoKey); it != hashes_.end()) return it->second == f.sha256;
    }
    std::string hash;
    // Hashing is done outside the lock; two threads may both hash the same file, which costs time
    // but gives the same entry.
    if (!FileSha256(file, hash)) return false;
    std::lock_guard lock(mutex_);
    hashes_[memoKey] = hash;
    return hash == f.sha256;
}

bool ContentSystem::Present(const ContentFile& f) {
    return Matches(config_.shippedDir / f.path, f) || Matches(config_.cacheDir / f.path, f);
}

void ContentSystem::GetDownloadSize(const std::string& key,
                                    std::function<void(std::optional<std::int64_t>, const std::string&)> done) {
    auto alive = alive_;
    Enqueue([this, alive, key, done = std::move(done)] {
        std::optional<std::int64_t> size;
        std::string error;
        if (auto catalog = Catalog()) {
            auto files = catalog->FilesOf({key}, error);
            if (error.empty()) {
                // Adds whole file sizes: with files of 100 and 50 bytes and only the second
                // present, the answer is 100. A partly fetched ".download" file is not deducted.
                std::int64_t missing = 0;
                for (auto& f : files)
                    if (!Present(f)) missing += f.size;
                size = missing;
            }
        } else {
            error = "the content catalogue is not loaded";
        }
        post_([alive, done, size, error] {
            if (*alive && done) done(size, error);
        });
    });
}

bool ContentSystem::Fetch(const ContentFile& f, DownloadOperation& op, std::string& error) {
    const fs::path target = config_.cacheDir / f.path;
    fs::path incoming = target;
    incoming += ".download";
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec) {
        error = "cannot create " + target.parent_path().string() + ": " + ec.message();
        return false;
    }
    const std::int64_t before = op.bytesDone_.load();
    // A side file finished by an earlier try that was not put in place (another file failed) is kept.
    if (Matches(incoming, f)) {
        op.bytesDone_.store(before + f.size);
        return true;
    }
    Core::HttpRequest req = *fileRequest_;
    req.url = config_.location + "/" + f.path;
    req.downloadTo = incoming;
    req.resume = true;
    // The catalogue says how big the file is; a server that sends more is cut off there.
    req.maxBodyBytes = std::max<std::int64_t>(f.size, 1);
    req.onProgress = [&op, before](int64_t now, int64_t) { op.bytesDone_.store(before + now); };
    const Core::HttpResponse res = http_->SendBlocking(req);
    if (!res.error.empty() || !res.Ok()) {
        error = f.path + ": " + (res.error.empty() ? "HTTP " + std::to_string(res.status) : res.error);
        op.bytesDone_.store(before);
        return false;
    }
    // Only a copy whose bytes hash to the catalogue's value replaces the last good one.
    std::string hash;
    if (!FileSha256(incoming, hash) || hash != f.sha256) {
        fs::remove(incoming, ec);
        error = f.path + ": checksum mismatch";
        op.bytesDone_.store(before);
        return false;
    }
    op.bytesDone_.store(before + f.size);
    return true;
}

bool ContentSystem::CompleteInCache(const ContentGroup& g) {
    if (g.files.empty()) return false;
    for (auto& f : g.files)
        if (!Matches(config_.cacheDir / f.path, f)) return false;
    return true;
}

void ContentSystem::KeepLastGood(const std::vector<std::string>& keys, const ContentCatalog& catalog) {
    bool changed = false;
    for (auto& key : keys) {
        const ContentGroup* g = catalog.Find(key);
        if (!g) continue;
        bool needsCache = false;
        for (auto& f : g->files) needsCache = needsCache || !Matches(config_.shippedDir / f.path, f);
        if (!needsCache) continue;  // wholly shipped: read from the app's own assets
        // The game reads a group from one folder, so the files it ships unchanged join the downloaded ones.
        for (auto& f : g->files) {
            const fs::path target = config_.cacheDir / f.path;
            if (Matches(target, f) || !Matches(config_.shippedDir / f.path, f)) continue;
            std::error_code ec;
            fs::create_directories(target.parent_path(), ec);
            fs::path incoming = target;
            incoming += ".download";
            fs::remove(incoming, ec);
            fs::copy_file(config_.shippedDir / f.path, incoming, ec);
            if (!ec) fs::rename(incoming, target, ec);
            if (ec) engine::Log::Warning("RemoteContent : cannot copy " + f.path + " into the cache : " + ec.message());
        }
        if (!CompleteInCache(*g)) continue;
        std::lock_guard lock(mutex_);
        lastGood_[key] = *g;
        changed = true;
    }
    if (!changed) return;
    ContentCatalog kept;
    {
        std::lock_guard lock(mutex_);
        kept.groups = lastGood_;
    }
    std::error_code ec;
    fs::create_directories(config_.cacheDir, ec);
    fs::path side = LastGoodFile();
    side += ".new";
    {
        std::ofstream out(side, std::ios::binary | std::ios::trunc);
        out << kept.ToJson().dump();
        if (!out) ec = std::make_error_code(std::errc::io_error);
    }
    if (!ec) fs::rename(side, LastGoodFile(), ec);
    if (ec) engine::Log::Warning("RemoteContent : the last good catalogue could not be kept : " + ec.message());
}

std::shared_ptr<DownloadOperation> ContentSystem::DownloadDependencies(const std::vector<std::string>& keys) {
    auto op = std::make_shared<DownloadOperation>();
    auto fail = [](DownloadOperation& o, std::string text) {
        {
            std::lock_guard lock(o.errorMutex_);
            o.error_ = std::move(text);
        }
        o.done_.store(true);
    };
    if (!worker_.joinable()) {
        fail(*op, "the content system is not configured");
        return op;
    }
    Enqueue([this, op, keys, fail] {
        auto catalog = Catalog();
        if (!catalog) return fail(*op, "the content catalogue is not loaded");
        std::string error;
        auto files = catalog->FilesOf(keys, error);
        if (!error.empty()) return fail(*op, error);
        std::vector<ContentFile> missing;
        std::int64_t total = 0;
        for (auto& f : files)
            if (!Present(f)) {
                missing.push_back(f);
                total += f.size;
            }
        op->bytesTotal_.store(total);
        if (!missing.empty() && config_.location.empty()) return fail(*op, "no content address is configured");
        for (auto& f : missing) {
            if (!alive_ || !*alive_) return fail(*op, "stopped");
            if (!Fetch(f, *op, error)) return fail(*op, error);
        }
        // Every file has arrived and checked: only now do they replace the last good copies, so a
        // download that fails half-way leaves the earlier version whole.
        for (auto& f : missing) {
            const fs::path target = config_.cacheDir / f.path;
            fs::path incoming = target;
            incoming += ".download";
            std::error_code ec;
            fs::rename(incoming, target, ec);
            if (ec) return fail(*op, f.path + ": " + ec.message());
        }
        KeepLastGood(keys, *catalog);
        op->succeeded_.store(true);
        op->done_.store(true);
    });
    return op;
}

bool ContentSystem::HasDownloadedCopy(const std::string& key) {
    auto catalog = Catalog();
    if (const ContentGroup* group = catalog ? catalog->Find(key) : nullptr; group && CompleteInCache(*group)) return true;
    // A newer version that did not arrive whole leaves the last complete one in use.
    auto kept = LastGood(key);
    return kept && CompleteInCache(*kept);
}

fs::path ContentSystem::GroupRoot(const std::string& key) { return HasDownloadedCopy(key) ? config_.cacheDir : config_.shippedDir; }

std::optional<fs::path> ContentSystem::Resolve(const std::string& path) {
    auto catalog = Catalog();
    if (catalog && ContentCatalog::SafePath(path)) {
        for (auto& [key, g] : catalog->groups)
            for (auto& f : g.files)
                if (f.path == path) {
                    if (Matches(config_.cacheDir / f.path, f)) return config_.cacheDir / f.path;
                    if (Matches(config_.shippedDir / f.path, f)) return config_.shippedDir / f.path;
                    // The newer version is not here: the last complete one still is.
                    if (auto kept = LastGood(key); kept && CompleteInCache(*kept))
                        for (auto& k : kept->files)
                            if (k.path == path) return config_.cacheDir / k.path;
                    return std::nullopt;
                }
    }
    std::error_code ec;
    if (ContentCatalog::SafePath(path) && fs::exists(config_.shippedDir / path, ec)) return config_.shippedDir / path;
    return std::nullopt;
}

}  // namespace VQX::RemoteContent

PARLOR_PROCESS_RESET("content system", Framework, VQX::RemoteContent::ContentSystem::Shared().Reset())
