#include "framework/remote/RemoteConfig_Core.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/process/ProcessReset.h"
#include "engine/log/Log.h"

namespace VQX::RemoteConfig {
namespace {

struct Entry {
    int token = 0;
    bool permanent = false;
    RemoteConfig_Core::Listener listener;
};

struct Registry {
    std::vector<Entry> listeners;
    std::vector<std::function<void()>> resetHooks;
    int nextToken = 1;
};

Registry& registry() {
    static Registry r;
    return r;
}

int Add(RemoteConfig_Core::Listener listener, bool permanent) {
    auto& r = registry();
    const int token = r.nextToken++;
    r.listeners.push_back({token, permanent, listener});
    if (RemoteConfig_Core::IsInitialized() && listener) {
        // A listener that comes after the fetch is served at once, as one that came before was.
        if (auto* source = dynamic_cast<const Core::IDataSource*>(RemoteConfig_Core::Instance())) listener(source);
    }
    return token;
}

}  // namespace

RemoteConfig_Core::RemoteConfig_Core() { instance_ = this; }

RemoteConfig_Core::~RemoteConfig_Core() {
    if (instance_ == this) instance_ = nullptr;
}

int RemoteConfig_Core::RegisterConfigUpdateListener(Listener listener) { return Add(std::move(listener), false); }

int RemoteConfig_Core::RegisterPermanentListener(Listener listener) { return Add(std::move(listener), true); }

void RemoteConfig_Core::UnregisterConfigUpdateListener(int token) {
    auto& list = registry().listeners;
    std::erase_if(list, [token](const Entry& e) { return e.token == token; });
}

void RemoteConfig_Core::TriggerConfigUpdated() {
    engine::Log::Info("RemoteConfig >> RequestUpdate()");
    if (!initialized_) return;
    auto* source = dynamic_cast<const Core::IDataSource*>(instance_);
    if (!source) return;
    engine::Log::Info("RemoteConfig >> OnConfigUpdated");
    // A copy, so that a listener which registers another one (a variable made inside a handler) is safe;
    // one removed by an earlier handler is no longer called.
    const auto listeners = registry().listeners;
    for (const auto& e : listeners) {
        const auto& live = registry().listeners;
        const bool stillThere =
            std::any_of(live.begin(), live.end(), [&e](const Entry& l) { return l.token == e.token; });
        if (stillThere && e.listener) e.listener(source);
    }
}

void RemoteConfig_Core::Reset() {
    initialized_ = false;
    auto& r = registry();
    std::erase_if(r.listeners, [](const Entry& e) { return !e.permanent; });
    for (auto& hook : r.resetHooks) hook();
}

void RemoteConfig_Core::AddResetHook(std::function<void()> hook) { registry().resetHooks.push_back(std::move(hook)); }

}  // namespace VQX::RemoteConfig

PARLOR_PROCESS_RESET("remote config", Framework, VQX::RemoteConfig::RemoteConfig_Core::Reset())
