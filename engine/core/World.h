#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {

// The live object tree, the component registry in creation order, the lifecycle calls
// and the destroy queue. One per process; routines and scheduled calls live in the Scheduler.
class World {
public:
    static World& Get();

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    std::vector<std::unique_ptr<GameObject>>& MutableRoots() { return roots_; }

    // While a build scope is open, Awake/OnEnable of new components wait for the
    // scope to close, so a builder can wire fields first (as a loaded scene would).
    void BeginBuild();
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }

    // Frame phases, in the engine's frame order.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void FlushDestroys();

    // Destroys every root object not marked persistent, immediately (scene change).
    void DestroySceneObjects();
    // Destroys everything and clears all state (tests, shutdown).
    void Clear();

    std::size_t componentCount() const;
    // True while some live component needs every frame: one that has yet to start,
    // or one whose Update / LateUpdate runs (see Component::WantsUpdate).
    bool WantsEveryFrame() const;

private:
    friend class GameObject;
    friend class Component;
    friend void DontDestroyOnLoad(GameObject* obj);
    friend void Destroy(GameObject* obj);
    friend void Destroy(Component* c);

    void AddRoot(std::unique_ptr<GameObject> obj, int index = -1);
    std::unique_ptr<GameObject> DetachRoot(GameObject* obj);
    void RegisterComponent(Component* c);
    void ActivateComponent(Component* c);    // Awake if needed, then OnEnable if enabled
    void DeactivateComponent(Component* c);  // OnDisable and stop its routines
    void QueueDestroy(GameObject* obj);
    void QueueDestroy(Component* c);
    void DestroyNow(GameObject* obj);
    void DestroyComponentNow(Component* c);
    void CallDestroyHooks(GameObject* obj);
    void EndComponent(Component* c);  // OnDisable (if enabled) and OnDestroy, routines and calls stopped
    static void Doom(GameObject* obj);

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Ref<Component>> components_;
    std::vector<Component*> pendingAwake_;
    int buildDepth_ = 0;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> destroyComponentQueue_;
    std::uint64_t nextOrder_ = 1;
    // Some component was enabled and has not started yet: only then does RunStarts walk the list.
    bool startsPending_ = false;
};

// RAII build scope.
struct BuildScope {
    BuildScope() { World::Get().BeginBuild(); }
    ~BuildScope() { World::Get().EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

// Work handed to the main thread by other threads; drained once per frame.
class MainThreadQueue {
public:
    static void Post(std::function<void()> fn);
    static void Drain();
    static std::size_t Pending();
    // Called by Post from any thread so a sleeping frame loop wakes for the work.
    static inline std::atomic<void (*)()> wake{nullptr};
};

}  // namespace engine
