#include "shell/base/RemoteSceneLoader.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "framework/remote/content/ContentGroupHandle.h"
#include "framework/remote/content/ContentSystem.h"

namespace Project::Scripts::Base {

namespace {
using VQX::RemoteContent::ContentGroupHandle;
using VQX::RemoteContent::ContentSystem;
using VQX::RemoteContent::DownloadOperation;

class GroupSceneLoad : public IRemoteSceneLoader::Load {
public:
    GroupSceneLoad(std::string scene, std::shared_ptr<DownloadOperation> download)
        : scene_(std::move(scene)), download_(std::move(download)) {}

    bool IsDone() const override {
        Advance();
        return failed_ || (sceneOp_ && sceneOp_->progress >= 0.9f);
    }
    bool Succeeded() const override { return IsDone() && !failed_; }
    float PercentComplete() const override {
        Advance();
        const float fetched = download_ ? download_->PercentComplete() : 1.f;
        return 0.9f * fetched + (sceneOp_ ? 0.1f * sceneOp_->progress / 0.9f : 0.f);
    }
    void Activate() override {
        if (sceneOp_) sceneOp_->allowSceneActivation = true;
    }
    bool ActivationDone() const override { return !sceneOp_ || sceneOp_->isDone; }
    bool Abandon() override {
        Advance();
        if (sceneOp_) return false;
        failed_ = true;
        return true;
    }

private:
    // The scene starts loading once its content is here and checked; polled from the main thread.
    void Advance() const {
        if (failed_ || sceneOp_ || !download_->IsDone()) return;
        if (!download_->Succeeded()) {
            // A newer version that could not be had leaves the last complete download to play.
            if (!ContentSystem::Shared().HasDownloadedCopy(scene_)) {
                engine::Log::Error("Failed to load scene " + scene_ + " : " + download_->Error());
                failed_ = true;
                return;
            }
            engine::Log::Warning("Scene " + scene_ + " loads from its last good download : " + download_->Error());
        } else if (auto* h = ContentGroupHandle::All().count(scene_) ? ContentGroupHandle::Get(scene_) : nullptr) {
            h->MarkDownloaded();
        }
        if (!engine::SceneManager::IsRegistered(scene_)) {
            engine::Log::Error("Scene not available : " + scene_);
            failed_ = true;
            return;
        }
        sceneOp_ = engine::SceneManager::LoadSceneAsync(scene_);
        sceneOp_->allowSceneActivation = false;
    }

    std::string scene_;
    std::shared_ptr<DownloadOperation> download_;
    mutable std::shared_ptr<engine::AsyncOperation> sceneOp_;
    mutable bool failed_ = false;
};
}  // namespace

RemoteSceneLoader& RemoteSceneLoader::Shared() {
    static RemoteSceneLoader loader;
    return loader;
}

std::shared_ptr<IRemoteSceneLoader::Load> RemoteSceneLoader::LoadScene(const std::string& address, int) {
    // A catalogue that failed to load at start is tried again first; the content system answers in order.
    if (!ContentSystem::Shared().initialized()) ContentSystem::Shared().Initialize({});
    return std::make_shared<GroupSceneLoad>(address, ContentSystem::Shared().DownloadDependencies({address}));
}

}  // namespace Project::Scripts::Base
