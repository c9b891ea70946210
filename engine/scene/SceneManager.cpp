#include "engine/scene/SceneManager.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
struct State {
    std::map<std::string, SceneManager::Builder> builders;
    std::string active;
    std::vector<std::shared_ptr<AsyncOperation>> loads;
};
State& S() {
    static State s;
    return s;
}

void Activate(const std::string& name) {
    auto it = S().builders.find(name);
    if (it == S().builders.end()) return;
    // Has to come before the builder, or the new scene's objects would be destroyed too.
    World::Get().DestroySceneObjects();
    S().active = name;
    {
        BuildScope scope;
        it->second();
    }
    if (SceneManager::sceneLoaded) SceneManager::sceneLoaded(name);
}
}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) { S().builders[name] = std::move(builder); }
void SceneManager::Unregister(const std::string& name) { S().builders.erase(name); }
bool SceneManager::IsRegistered(const std::string& name) { return S().builders.count(name) > 0; }

std::vector<std::string> SceneManager::RegisteredNames() {
    std::vector<std::string> names;
    for (auto& [k, v] : S().builders) names.push_back(k);
    return names;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        // An unknown name yields an operation that is already finished and never queued, so a
        // caller polling isDone does not wait forever.
        op->isDone = true;
        op->progress = 0;
        return op;
    }
    S().loads.push_back(op);
    return op;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        return;
    }
    Activate(name);
}

bool SceneManager::Loading() {
    for (auto& op : S().loads)
        if (!op->isDone) return true;
    return false;
}

const std::string& SceneManager::ActiveSceneName() { return S().active; }

void SceneManager::Update() {
    // Loading rises over a few frames and holds at 0.9 until activation is allowed.
    auto loads = S().loads;
    // Works on a copy, so a builder or callback can start another load without upsetting the loop;
    // that load first advances on the next Update.
    for (auto& op : loads) {
        if (op->isDone) continue;
        if (op->progress < 0.9f) {
            // Progress goes 0.3, 0.6, 0.9 over three calls, and the fourth can activate.
            op->progress = std::min(0.9f, op->progress + 0.3f);
            continue;
        }
        if (!op->allowSceneActivation) continue;
        Activate(op->sceneName);
        op->progress = 1;
        op->isDone = true;
        for (auto& cb : op->completed) cb(*op);
    }
    std::erase_if(S().loads, [](auto& op) { return op->isDone; });
}

// Registered builders and the sceneLoaded listener stay; dropped operations no longer advance.
void SceneManager::Reset() {
    S().loads.clear();
    S().active.clear();
}

}  // namespace engine
