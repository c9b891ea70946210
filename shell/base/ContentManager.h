#pragma once
#include <functional>
#include <memory>
#include <string>

#include "shell/base/BaseManager.h"
#include "shell/base/LoadingScreen.h"

namespace Project::Scripts::Base {

enum class LoadMode { Local = 0, Remote = 1 };

// Remote scene loading, provided by the remote-content layer when it is installed.
class IRemoteSceneLoader {
public:
    struct Load {
        virtual ~Load() = default;
        virtual bool IsDone() const = 0;
        virtual bool Succeeded() const = 0;
        virtual float PercentComplete() const = 0;
        virtual void Activate() = 0;              // swap in the loaded scene
        virtual bool ActivationDone() const = 0;
        // Drops a load whose content has not arrived yet (nothing of the scene is built); false
        // once the scene itself is loading, which then ends by itself.
        virtual bool Abandon() { return false; }
    };
    virtual ~IRemoteSceneLoader() = default;
    virtual std::shared_ptr<Load> LoadScene(const std::string& address, int priority) = 0;
    static inline IRemoteSceneLoader* current = nullptr;
};

// The one service through which every scene change is made, with its loading screen.
class ContentManager : public BaseManager {
    PARLOR_COMPONENT(ContentManager)
public:
    LoadMode loadMode = LoadMode::Local;
    // A remote load whose content has not arrived after this long (unscaled seconds) gives up,
    // so a stalled content server cannot hold the loading screen.
    static constexpr float kRemoteGiveUpSeconds = 10;
    engine::Ref<LoadingScreen> loadingScreen;  // the shell canvas's, wired where the base scene is built
    static inline engine::Ref<ContentManager> Instance;

    void LoadContent(const std::string& sceneName, bool local);
    void LoadBaseScene();
    bool loading() const { return loading_; }

    void Awake() override;
    nlohmann::json Describe() const override;

private:
    engine::Routine LoadLocal(std::string sceneName);
    engine::Routine LoadRemote(std::string sceneName);
    bool loading_ = false;
};

}  // namespace Project::Scripts::Base
