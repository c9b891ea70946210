#pragma once
#include <functional>
#include <string>

#include "framework/core/IDataSource.h"
#include "framework/core/Module.h"

namespace VQX::RemoteConfig {

// Base of the remote-configuration module: the class-wide fetch state and the listeners that a
// completed fetch hands its configuration to.
class RemoteConfig_Core : public Core::Module {
public:
    // Called with the module as the source (never null from a notification).
    using Listener = std::function<void(const Core::IDataSource* source)>;

    RemoteConfig_Core();
    ~RemoteConfig_Core() override;

    // The module loaded last; null when none is installed.
    static RemoteConfig_Core* Instance() { return instance_; }
    // A fetch has completed in this process.
    static bool IsInitialized() { return initialized_; }

    // Adds the listener; when a fetch has already completed it is called at once. Returns a token for removal.
    static int RegisterConfigUpdateListener(Listener listener);
    static void UnregisterConfigUpdateListener(int token);
    // Hands the current configuration to every listener, in the order they were added.
    static void TriggerConfigUpdated();

    // Back to the state of a new process: no fetch, no listeners, every remote variable on its default (tests).
    static void Reset();
    // A hook run by Reset; remote variable registries use it to forget their fetched values.
    static void AddResetHook(std::function<void()> hook);

protected:
    static void MarkInitialized() { initialized_ = true; }
    // Listeners that stay across Reset (the remote variables themselves).
    static int RegisterPermanentListener(Listener listener);

    template <class T>
    friend class RC_Variable;

private:
    static inline RemoteConfig_Core* instance_ = nullptr;
    static inline bool initialized_ = false;
};

}  // namespace VQX::RemoteConfig
