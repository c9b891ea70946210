#include "framework/core/VQXManager.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/CoreConfig.h"
#include "framework/core/Device.h"
#include "framework/core/ModuleFactory.h"
#include "framework/core/PlayerInfo.h"
#include "framework/core/http/HttpClient.h"

namespace VQX::Core {

namespace {
engine::Ref<VQXManager>& InstanceSlot() {
    static engine::Ref<VQXManager> slot;
    return slot;
}

// Depth first: an object's own manager is found before those of its children. An object being
// destroyed is skipped with everything below it.
VQXManager* FindInScene(engine::GameObject* obj) {
    if (obj->destroying()) return nullptr;
    if (auto* m = obj->GetComponent<VQXManager>()) return m;
    for (auto& child : obj->children())
        if (auto* m = FindInScene(child.get())) return m;
    return nullptr;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

DeviceType DetectDeviceType(const std::string& model) {
    const CoreConfig* config = CoreConfig::Instance();
    // Emulation counts only in the editor and with a config present; otherwise the model name
    // decides.
    if (engine::Application::isEditor && config && config->emulateDevice) return config->EmulateDeviceType;
    return Device::TypeForModel(model);
}

// Rethrows to get at the exception's type. The pointer must not be null, so call this from within
// a catch block.
void LogException(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    } catch (...) {
        engine::Log::Error("unknown exception");
    }
}
}  // namespace

VQXManager* VQXManager::Current() { return InstanceSlot().get(); }

VQXManager* VQXManager::Instance() {
    if (auto* live = InstanceSlot().get()) return live;
    // A manager placed in the loaded scene that has not woken yet starts now.
    std::vector<engine::Ref<engine::GameObject>> roots;
    // StartUp may reparent or destroy objects, so the search runs over its own list of references
    // and tests each one again before use.
    for (auto& r : engine::World::Get().roots()) roots.emplace_back(r.get());
    for (auto& r : roots)
        if (auto* obj = r.get())
            if (auto* found = FindInScene(obj)) {
                found->StartUp();
                if (auto* live = InstanceSlot().get()) return live;
            }
    auto* obj = engine::GameObject::Create("VQXManager");
    auto* manager = obj->AddComponent<VQXManager>();
    // If Awake did run inside AddComponent, this second call finds the slot already held by this
    // manager and returns.
    manager->StartUp();  // inside a build scope Awake waits; start-up must not
    return manager;
}

bool VQXManager::IsMainThread() { return std::this_thread::get_id() == mainThread_.load(); }

void VQXManager::RunOnMainThread(std::function<void()> action) {
    if (!action) return;
    // On the main thread the action runs at once and its exceptions reach the caller. Posted from
    // another thread, it runs later and its exceptions are only logged.
    if (IsMainThread()) {
        action();
        return;
    }
    engine::MainThreadQueue::Post([action = std::move(action)] {
        // One failing hand-over must not take the frame loop down.
        try {
            action();
        } catch (...) {
            engine::Log::Error("Exception in main thread action");
            LogException(std::current_exception());
        }
    });
}

void VQXManager::Awake() { StartUp(); }

void VQXManager::StartUp() {
    auto& slot = InstanceSlot();
    if (slot.get() && slot.get() != this) {
        // The first manager keeps the process; this copy goes, with its object when that holds nothing else.
        auto& obj = gameObject();
        if (obj.components().size() == 1 && obj.childCount() == 0) engine::Destroy(&obj);
        else engine::Destroy(this);
        return;
    }
    // Makes a repeated call harmless, as when Instance started this manager before its Awake.
    if (slot.get() == this) return;
    // Claimed before Initialize, so a module that calls Instance while starting gets this manager
    // instead of setting off another start-up.
    slot = this;
    // Detached first, so that the object is a root when it is marked to survive scene loads.
    if (gameObject().parent()) gameObject().SetParent(nullptr);
    engine::DontDestroyOnLoad(&gameObject());
    Initialize();
}

void VQXManager::Initialize() {
    startedUp_ = true;
    // Module objects exist (and hold their kind's Instance) before anything below reads them.
    if (modules.empty()) modules = LoadModules(ModulesFile());
    mainThread_.store(std::this_thread::get_id());
    HttpClient::Shared().SetPoster([](std::function<void()> fn) { RunOnMainThread(std::move(fn)); });

    PlayerInfo::UpdateData();

    std::string model = Device::ModelName();
    deviceType_ = DetectDeviceType(model);
    engine::Log::Info("DeviceModel : " + Lower(model));

    engine::Ref<VQXManager> self(this);
    engine::Application::quitting.push_back([self] {
        if (!self) return;
        engine::PlayerPrefs::Save();
        OnQuitting().Invoke();
    });

    // A module may edit the list while it starts; the ones listed now are the ones started.
    const auto listed = modules;
    for (const auto& module : listed) InitModuleSafely(module);

    OnStarted().Invoke(PlayerInfo::LaunchCount() == 1);
}

engine::Event<bool>& VQXManager::OnStarted() {
    static engine::Event<bool> started;
    return started;
}

engine::Event<>& VQXManager::OnQuitting() {
    static engine::Event<> quitting;
    return quitting;
}

// An exception from Init is logged and goes no further, so the modules after it still start.
void VQXManager::InitModuleSafely(const std::shared_ptr<Module>& module) {
    if (!module) return;
    engine::Log::Info("Initializing module safely : " + module->name);
    try {
        module->Init(*this);
    } catch (...) {
        engine::Log::Error("Exception in module");
        LogException(std::current_exception());
    }
}

void VQXManager::OnDestroy() {
    // A surplus copy being destroyed must not clear the slot of the live manager.
    if (InstanceSlot().get() == this) InstanceSlot().Reset();
}

std::string VQXManager::ModulesFile() { return engine::Settings::GetString("assets_dir") + "/config/modules.json"; }

std::vector<std::shared_ptr<Module>> VQXManager::LoadModules(const std::string& file) {
    // The kinds are registered by the layer's setup (VQX::RegisterModuleKinds), which the app calls first.
    std::vector<std::shared_ptr<Module>> list;
    std::ifstream in(file);
    if (!in) {
        engine::Log::Error("VQXManager : cannot read the module list " + file);
        return list;
    }
    auto doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        engine::Log::Error("VQXManager : the module list " + file + " is not a JSON array");
        return list;
    }
    for (size_t i = 0; i < doc.size(); ++i) {
        const auto& entry = doc[i];
        if (!entry.is_object() || !entry.contains("kind") || !entry["kind"].is_string()) {
            engine::Log::Error("VQXManager : module entry " + std::to_string(i) + " has no kind");
            continue;
        }
        std::string kind = entry["kind"].get<std::string>();
        nlohmann::json settings = entry.value("settings", nlohmann::json::object());
        std::shared_ptr<Module> module;
        try {
            module = ModuleFactory::Make(kind, settings);
        } catch (...) {
            engine::Log::Error("VQXManager : cannot load module kind " + kind);
            LogException(std::current_exception());
            continue;
        }
        if (!module) {
            engine::Log::Error("VQXManager : unknown module kind " + kind);
            continue;
        }
        if (entry.contains("name") && entry["name"].is_string()) module->name = entry["name"].get<std::string>();
        else if (module->name.empty()) module->name = kind;
        list.push_back(std::move(module));
    }
    return list;
}

void VQXManager::RegisterSceneLocation(const std::string& location) {
    // Stored before the callback, which may read it back. A repeated location is announced again.
    currentSceneLocation_ = location;
    if (sceneLocationChanged) sceneLocationChanged(location);
}

void VQXManager::AddModule(std::shared_ptr<Module> module) {
    if (!engine::Application::isEditor || !module) return;
    if (std::find(modules.begin(), modules.end(), module) != modules.end()) return;
    // The module is only listed; this call does not run its Init.
    modules.push_back(std::move(module));
}

void VQXManager::RemoveEmptyModules() {
    modules.erase(std::remove(modules.begin(), modules.end(), nullptr), modules.end());
}

nlohmann::json VQXManager::Describe() const {
    nlohmann::json names = nlohmann::json::array();
    // An empty slot appears as null, so positions match the module list.
    for (const auto& m : modules) names.push_back(m ? nlohmann::json(m->name) : nlohmann::json());
    return {{"modules", names}, {"deviceType", static_cast<int>(deviceType_)}, {"sceneLocation", currentSceneLocation_}};
}

}  // namespace VQX::Core
