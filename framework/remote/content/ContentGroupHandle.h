#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Routine.h"

namespace VQX::RemoteContent {

// One downloadable content group: how much of it is still to fetch, and its download.
class ContentGroupHandle {
public:
    enum class State { Empty = 0, Initialized = 1, Downloading = 2, Downloaded = 3 };

    std::string Key;
    State state = State::Empty;
    float downloadProgress = 0;

    // The handle of `key`, created on first use; a key has one handle for the whole process.
    static ContentGroupHandle* Get(const std::string& key);
    static const std::map<std::string, std::unique_ptr<ContentGroupHandle>>& All() { return handles_; }
    static void Reset();

    // Downloads the group; callers wait on it.
    engine::Routine DownloadAsync();
    // Starts DownloadAsync on the framework manager unless the group is downloading or downloaded.
    void Download();
    // Asks for the group's download size and sets the state from it, unless a download started or
    // ended while the size was on its way: the state follows the last thing done to the files.
    engine::Routine Initialize();
    // The group's files are all here and checked (a download ended well).
    void MarkDownloaded();

    static const char* StateName(State s);
    nlohmann::json Describe() const;

private:
    explicit ContentGroupHandle(std::string key) : Key(std::move(key)) {}
    unsigned changes_ = 0;  // bumped by every download start and end
    static inline std::map<std::string, std::unique_ptr<ContentGroupHandle>> handles_;
};

// A check that one file is really on the content server; made shared, so an answer that arrives
// late never writes into a check that is gone.
class RemoteFileData : public std::enable_shared_from_this<RemoteFileData> {
public:
    std::string Name;
    bool Verified = false;

    static std::shared_ptr<RemoteFileData> Make(std::string name) { return std::shared_ptr<RemoteFileData>(new RemoteFileData(std::move(name))); }
    // HEAD of loadPath + GameDataLocation + "/" + Name; `done(verified, error)`: verified only on status 200,
    // and an error text when the request itself failed.
    void VerifyAsync(std::function<void(bool, const std::string&)> done);

private:
    explicit RemoteFileData(std::string name) : Name(std::move(name)) {}
};

}  // namespace VQX::RemoteContent
