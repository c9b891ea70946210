#include "framework/remote/content/ContentGroupHandle.h"

#include <optional>

#include "engine/core/Application.h"
#include "engine/process/ProcessReset.h"
#include "engine/log/Log.h"
#include "framework/core/VQXManager.h"
#include "framework/core/http/HttpClient.h"
#include "framework/remote/content/ContentSystem.h"
#include "framework/remote/content/RemoteContent.h"

namespace VQX::RemoteContent {

// The map owns the handle, and the returned pointer stays valid until Reset. Before the module is
// initialized the new handle is only queued, because its size cannot be asked for yet.
ContentGroupHandle* ContentGroupHandle::Get(const std::string& key) {
    auto it = handles_.find(key);
    if (it != handles_.end()) return it->second.get();
    // The constructor is private, so std::make_unique cannot reach it.
    auto* h = new ContentGroupHandle(key);
    handles_.emplace(key, std::unique_ptr<ContentGroupHandle>(h));
    if (RemoteContent_Core::IsInitialized())
        Core::VQXManager::Instance()->StartCoroutine(h->Initialize());
    else
        RemoteContent::GroupHandlesToInitialize.push_back(h);
    return h;
}

// Destroys the handles, so pointers from Get must not be used afterwards. The waiting list holds
// raw pointers to them and is emptied too.
void ContentGroupHandle::Reset() {
    handles_.clear();
    RemoteContent::GroupHandlesToInitialize.clear();
}

engine::Routine ContentGroupHandle::Initialize() {
    struct Answer {
        bool done = false;
        std::optional<std::int64_t> size;
        std::string error;
    };
    auto answer = std::make_shared<Answer>();
    const unsigned asked = changes_;
    ContentSystem::Shared().GetDownloadSize(Key, [answer](std::optional<std::int64_t> size, const std::string& error) {
        answer->size = size;
        answer->error = error;
        answer->done = true;
    });
    auto arrived = engine::Wait::Until([answer] { return answer->done; });
    co_await arrived;
    if (!answer->size) {
        engine::Log::Error("ContentGroupHandle Error (" + Key + ") : " + answer->error);
        co_return;
    }
    engine::Log::Info("ContentGroupHandle Download size (" + Key + ") : " + std::to_string(*answer->size));
    // A download under way, or one that ended after this size was taken, decides the state itself.
    if (state == State::Downloading || changes_ != asked) co_return;
    if (*answer->size <= 0) {
        state = State::Downloaded;
        downloadProgress = 1;
    } else {
        state = State::Initialized;
        downloadProgress = 0;
    }
}

void ContentGroupHandle::MarkDownloaded() {
    ++changes_;
    state = State::Downloaded;
    downloadProgress = 1;
}

engine::Routine ContentGroupHandle::DownloadAsync() {
    ++changes_;
    state = State::Downloading;
    auto offline = engine::Wait::While(
        [] { return engine::Application::internetReachability == engine::NetworkReachability::NotReachable; });
    co_await offline;
    auto& system = ContentSystem::Shared();
    // A catalogue that could not be loaded at start is tried again before the download.
    if (!system.initialized()) {
        auto loaded = std::make_shared<std::optional<bool>>();
        system.Initialize([loaded](bool ok, const std::string&) { *loaded = ok; });
        auto ready = engine::Wait::Until([loaded] { return loaded->has_value(); });
        co_await ready;
    }
    auto op = system.DownloadDependencies({Key});
    while (!op->IsDone()) {
        downloadProgress = op->PercentComplete();
        co_await engine::Wait::Frame();
    }
    if (op->Succeeded()) {
        MarkDownloaded();
    } else {
        ++changes_;
        engine::Log::Warning("ContentGroupHandle Download failed (" + Key + ") : " + op->Error());
        state = State::Initialized;
    }
}

void ContentGroupHandle::Download() {
    // This guard is here only; awaiting DownloadAsync directly starts a download whatever the
    // state.
    if (state == State::Downloading || state == State::Downloaded) return;
    Core::VQXManager::Instance()->StartCoroutine(DownloadAsync());
}

const char* ContentGroupHandle::StateName(State s) {
    switch (s) {
        case State::Empty: return "Empty";
        case State::Initialized: return "Initialized";
        case State::Downloading: return "Downloading";
        case State::Downloaded: return "Downloaded";
    }
    return "Empty";
}

nlohmann::json ContentGroupHandle::Describe() const {
    return {{"state", StateName(state)}, {"stateValue", static_cast<int>(state)}, {"downloadProgress", downloadProgress}};
}

void RemoteFileData::VerifyAsync(std::function<void(bool, const std::string&)> done) {
    const auto* module = dynamic_cast<const RemoteContent*>(RemoteContent_Core::Instance());
    Core::HttpRequest req;
    req.method = "HEAD";
    // Without a RemoteContent module the load path is left empty and the URL starts at the game
    // data location.
    req.url = (module ? module->LoadPath() : std::string()) + RemoteContent::GameDataLocation() + "/" + Name;
    // `self` keeps this object alive until the reply arrives, and Verified is set before `done`
    // runs.
    Core::HttpClient::Shared().Send(req, [self = shared_from_this(), done = std::move(done)](const Core::HttpResponse& res) {
        self->Verified = res.error.empty() && res.status == 200;
        if (done) done(self->Verified, res.error);
    });
}

}  // namespace VQX::RemoteContent

PARLOR_PROCESS_RESET("content group handles", Framework, VQX::RemoteContent::ContentGroupHandle::Reset())
