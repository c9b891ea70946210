#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/remote/content/ContentCatalog.h"

namespace VQX::Core {
class HttpClient;
struct HttpRequest;
}

namespace VQX::RemoteContent {

// One download of the files of one or more groups; the main thread polls it each frame.
class DownloadOperation {
public:
    bool IsDone() const { return done_.load(); }
    bool Succeeded() const { return succeeded_.load(); }
    // 0..1 over the bytes this operation has to fetch; 1 once done with nothing to fetch.
    float PercentComplete() const;
    std::string Error() const;

private:
    friend class ContentSystem;
    std::atomic<bool> done_{false};
    std::atomic<bool> succeeded_{false};
    std::atomic<std::int64_t> bytesDone_{0};
    std::atomic<std::int64_t> bytesTotal_{0};
    mutable std::mutex errorMutex_;
    std::string error_;
};

// The content-delivery system: a catalogue of groups served over HTTP, downloads into a cache
// directory checked against their SHA-256, and the copies shipped with the app. The slow work
// (hashing, transfers) runs on its own thread; every answer is handed to the main thread.
class ContentSystem {
public:
    struct Config {
        std::string location;             // loadPath + GameDataLocation; empty: only what the app ships
        std::filesystem::path cacheDir;   // downloaded content
        std::filesystem::path shippedDir; // the app's own assets
        GroupLayout layout;               // which shipped folders make up each group
    };
    using Post = std::function<void(std::function<void()>)>;

    static ContentSystem& Shared();
    ContentSystem();
    ~ContentSystem();

    // Stops any work in flight and starts afresh with `config`; answers are handed to `post`.
    void Configure(Config config, Post post);
    void Reset();

    bool initialized() const;
    const std::string& location() const { return config_.location; }
    // Loads the catalogue; `done(ok, error)` on the main thread. One request at a time: a call
    // while one is on its way waits for that one's answer instead of asking again.
    void Initialize(std::function<void(bool, const std::string&)> done);
    // Catalogue requests sent since Configure (each shared by everyone who asked meanwhile).
    int catalogRequests() const;
    // Bytes of the group's files that are neither shipped nor in the cache.
    void GetDownloadSize(const std::string& key, std::function<void(std::optional<std::int64_t>, const std::string&)> done);
    // Fetches every missing file of the union of the groups.
    std::shared_ptr<DownloadOperation> DownloadDependencies(const std::vector<std::string>& keys);
    // Where a content file can be read now: the checked cached copy, else the shipped one.
    std::optional<std::filesystem::path> Resolve(const std::string& path);
    // The folder a group's files are read from: the cache once every file of the group (as the
    // newest catalogue lists it, or as it was at its last complete download) has a checked copy
    // there, else the app's own assets (paths inside are the same in both).
    std::filesystem::path GroupRoot(const std::string& key);
    // The cache holds a complete checked copy of the group (the newest or the last good one).
    bool HasDownloadedCopy(const std::string& key);
    // Where the catalogue entries of the groups last downloaded completely are kept, beside the cache.
    std::filesystem::path LastGoodFile() const { return config_.cacheDir / "last-good-catalog.json"; }

private:
    void Enqueue(std::function<void()> job);
    void WorkerLoop();
    void StopWorker();
    bool Present(const ContentFile& f);
    bool Matches(const std::filesystem::path& file, const ContentFile& f);
    bool Fetch(const ContentFile& f, DownloadOperation& op, std::string& error);
    bool CompleteInCache(const ContentGroup& g);
    void KeepLastGood(const std::vector<std::string>& keys, const ContentCatalog& catalog);
    std::optional<ContentGroup> LastGood(const std::string& key) const;
    std::shared_ptr<const ContentCatalog> Catalog() const;

    Config config_;
    Post post_;
    mutable std::mutex mutex_;
    std::shared_ptr<const ContentCatalog> catalog_;
    std::vector<std::function<void(bool, const std::string&)>> catalogWaiters_;  // under mutex_
    bool catalogInFlight_ = false;
    bool catalogFromServer_ = false;                     // false while the last good copy stands in
    std::map<std::string, ContentGroup> lastGood_;       // under mutex_
    int catalogRequests_ = 0;
    std::map<std::string, std::string> hashes_;  // "path|size|mtime" -> sha256, so a file is hashed once
    std::unique_ptr<Core::HttpClient> http_;
    // The transfer limits, read from the settings on the main thread when configured.
    std::unique_ptr<Core::HttpRequest> catalogRequest_;
    std::unique_ptr<Core::HttpRequest> fileRequest_;

    std::mutex queueMutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stop_ = false;
    std::thread worker_;
    std::shared_ptr<std::atomic<bool>> alive_;
};

}  // namespace VQX::RemoteContent
