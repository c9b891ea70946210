#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Event.h"
#include "framework/core/DeviceType.h"
#include "framework/core/Module.h"

namespace VQX::Core {

// The persistent root of the service framework: owns the modules, hosts framework routines, runs work handed over from other threads.
class VQXManager : public engine::Component {
    PARLOR_COMPONENT(VQXManager)
public:
    // Never null: starts a manager found in the loaded scene, or creates the persistent one (start-up runs once).
    static VQXManager* Instance();
    // The live manager or nullptr, without creating one.
    static VQXManager* Current();

    // In build data order; a scene builder may fill it before the component wakes, otherwise build data is read.
    std::vector<std::shared_ptr<Module>> modules;

    // First module of kind T in list order, or nullptr.
    template <class T>
    T* GetModule() const {
        for (const auto& m : modules) {
            if (auto* t = dynamic_cast<T*>(m.get())) return t;
        }
        return nullptr;
    }

    // Runs inline on the main thread; from other threads it is queued for the next frame's drain.
    static void RunOnMainThread(std::function<void()> action);
    static bool IsMainThread();

    // Framework operations call VQXManager::Instance()->StartCoroutine(...).

    static DeviceType deviceType() { return deviceType_; }
    static bool IsTV() { return IsTvType(deviceType_); }
    static bool IsFireTV() { return deviceType_ == DeviceType::FireTv; }
    static bool IsAppleTV() { return deviceType_ == DeviceType::AppleTv; }
    static bool IsWindows() { return deviceType_ == DeviceType::Windows; }
    static bool IsMobile() { return deviceType_ == DeviceType::Mobile; }

    static const std::string& CurrentSceneLocation() { return currentSceneLocation_; }
    // Stores the location, then lets the ads layer show or hide the banner registered for it.
    static void RegisterSceneLocation(const std::string& location);
    // Raised once the modules have started (true on the first launch) and when the app quits;
    // the analytics above this part time the session from them.
    static engine::Event<bool>& OnStarted();
    static engine::Event<>& OnQuitting();
    // Set by the ads layer; called with every registered location.
    static inline std::function<void(const std::string&)> sceneLocationChanged;

    // Editing aids: AddModule works in the editor only and ignores a module already listed.
    void AddModule(std::shared_ptr<Module> module);
    void RemoveEmptyModules();

    // Build data path: assets_dir setting + "/config/modules.json".
    static std::string ModulesFile();
    // Reads the module list; entries with an unknown kind or bad shape are logged and left out.
    static std::vector<std::shared_ptr<Module>> LoadModules(const std::string& file);

    void Awake() override;
    void OnDestroy() override;
    nlohmann::json Describe() const override;

    bool startedUp() const { return startedUp_; }

private:
    void StartUp();
    void Initialize();
    void InitModuleSafely(const std::shared_ptr<Module>& module);

    bool startedUp_ = false;

    static inline DeviceType deviceType_ = DeviceType::Mobile;
    static inline std::string currentSceneLocation_;
    static inline std::atomic<std::thread::id> mainThread_{};
};

}  // namespace VQX::Core
