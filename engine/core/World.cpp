#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Scheduler.h"

namespace engine {

World& World::Get() {
    static World world;
    return world;
}

// An index that is negative or past the end appends.
void World::AddRoot(std::unique_ptr<GameObject> obj, int index) {
    if (!obj) return;
    obj->parent_ = nullptr;
    if (index < 0 || index >= static_cast<int>(roots_.size()))
        roots_.push_back(std::move(obj));
    else
        roots_.insert(roots_.begin() + index, std::move(obj));
}

// Passes ownership to the caller, or returns null if obj is not a root.
std::unique_ptr<GameObject> World::DetachRoot(GameObject* obj) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [obj](auto& p) { return p.get() == obj; });
    if (it == roots_.end()) return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

void World::BeginBuild() { ++buildDepth_; }

void World::EndBuild() {
    // Only the outermost of nested builds wakes anything, and an EndBuild without a matching
    // BeginBuild is ignored.
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    // Newly built components wake in creation order, as a loaded scene would.
    auto pending = std::move(pendingAwake_);
    pendingAwake_.clear();
    // One component's Awake may destroy another in the list; its weak reference then reads as null
    // and is skipped.
    std::vector<Ref<Component>> refs(pending.begin(), pending.end());
    for (auto& r : refs) {
        Component* c = r.get();
        if (c && !c->destroying_ && c->gameObject_->activeInHierarchy()) ActivateComponent(c);
    }
}

void World::RegisterComponent(Component* c) {
    c->order_ = nextOrder_++;
    components_.emplace_back(c);
    if (buildDepth_ > 0) {
        pendingAwake_.push_back(c);
        return;
    }
    if (c->gameObject_->activeInHierarchy()) ActivateComponent(c);
}

void World::ActivateComponent(Component* c) {
    if (c->destroying_) return;
    // An object already on its way out (a duplicate singleton removing itself) wakes nothing.
    for (const GameObject* o = c->gameObject_; o; o = o->parent_)
        if (o->destroying_) return;
    if (buildDepth_ > 0 && !c->awoken_) return;  // woken when the build scope closes
    Ref<Component> alive(c);
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
        if (!alive || c->destroying_) return;
    }
    if (c->enabled_ && !c->enabledCalled_ && c->gameObject_->activeInHierarchy()) {
        c->enabledCalled_ = true;
        if (!c->started_) startsPending_ = true;
        c->OnEnable();
    }
}

void World::DeactivateComponent(Component* c) {
    // OnDisable runs only to match an earlier OnEnable.
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    // Routines end here, but calls set with AddInvoke stay; those are dropped only when the
    // component is destroyed.
    Scheduler::Get().StopAll(c);
    c->OnDisable();
}

void World::RunStarts() {
    // Cleared first: whatever is enabled from here on (even by a Start) sets it again.
    if (!startsPending_) return;
    startsPending_ = false;
    size_t n = components_.size();
    for (size_t i = 0; i < n && i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c || c->started_ || !c->enabledCalled_ || c->destroying_ || c->doomed_) continue;
        c->started_ = true;
        c->Start();
    }
}

void World::RunUpdates() {
    size_t n = components_.size();
    for (size_t i = 0; i < n && i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c && c->hasUpdate_ && c->started_ && c->enabledCalled_ && !c->destroying_) c->Update();
    }
}

void World::RunLateUpdates() {
    size_t n = components_.size();
    for (size_t i = 0; i < n && i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c && c->hasUpdate_ && c->started_ && c->enabledCalled_ && !c->destroying_) c->LateUpdate();
    }
}

void World::Doom(GameObject* obj) {
    // This blocks Start only. Components that have already started keep updating until the queue
    // is flushed.
    for (auto& c : obj->components()) c->doomed_ = true;
    for (auto& ch : obj->children()) Doom(ch.get());
}

void World::QueueDestroy(GameObject* obj) {
    if (!obj || obj->destroying_) return;
    obj->destroying_ = true;
    // A component that has not started yet never starts (nor updates) once its object is doomed.
    Doom(obj);
    destroyQueue_.emplace_back(obj);
}

void World::QueueDestroy(Component* c) {
    if (!c || c->destroying_) return;
    // The same component can be queued twice; the first entry destroys it and the second reads as
    // null.
    destroyComponentQueue_.emplace_back(c);
}

// OnDisable comes first, while the component can still be found by GetComponent. One that never
// woke gets no OnDestroy.
void World::EndComponent(Component* c) {
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        Scheduler::Get().StopAll(c);
        c->OnDisable();
    }
    c->destroying_ = true;
    // Also removes scheduled calls, including any that OnDisable has just added.
    Scheduler::Get().EndHost(c);
    if (c->awoken_) c->OnDestroy();
}

// Children end before their parent's components. Nothing is freed here, so hooks can still reach
// the rest of the tree.
void World::CallDestroyHooks(GameObject* obj) {
    obj->destroying_ = true;
    for (size_t i = 0; i < obj->children_.size(); ++i) CallDestroyHooks(obj->children_[i].get());
    for (size_t i = 0; i < obj->components_.size(); ++i) {
        Component* c = obj->components_[i].get();
        if (!c->destroying_) EndComponent(c);
    }
}

void World::DestroyNow(GameObject* obj) {
    CallDestroyHooks(obj);
    if (obj->parent_) {
        auto& sibs = obj->parent_->children_;
        auto it = std::find_if(sibs.begin(), sibs.end(), [obj](auto& p) { return p.get() == obj; });
        if (it != sibs.end()) {
            // Ownership is taken out first, so the list is already in order when the object's
            // destructor runs at the end of the block.
            auto owned = std::move(*it);
            sibs.erase(it);
        }
    } else {
        auto owned = DetachRoot(obj);
    }
}

void World::DestroyComponentNow(Component* c) {
    GameObject* obj = c->gameObject_;
    EndComponent(c);
    auto& comps = obj->components_;
    auto it = std::find_if(comps.begin(), comps.end(), [c](auto& p) { return p.get() == c; });
    if (it != comps.end()) {
        auto owned = std::move(*it);
        comps.erase(it);
    }
}

void World::FlushDestroys() {
    // Destroy hooks may queue more destroys; loop until quiet.
    while (!destroyQueue_.empty() || !destroyComponentQueue_.empty()) {
        // The batch is moved out because hooks may add to the queue while it is being walked.
        auto comps = std::move(destroyComponentQueue_);
        destroyComponentQueue_.clear();
        for (auto& r : comps)
            if (Component* c = r.get()) DestroyComponentNow(c);
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        // If a parent and its child are both queued, destroying the parent first leaves the
        // child's entry null.
        for (auto& r : objs)
            if (GameObject* o = r.get()) DestroyNow(o);
    }
    components_.erase(std::remove_if(components_.begin(), components_.end(), [](auto& r) { return !r; }),
                      components_.end());
    Scheduler::Get().Sweep();
}

void World::DestroySceneObjects() {
    // DestroyNow erases from roots_, so the loop runs over a copy made of weak references.
    std::vector<Ref<GameObject>> doomed;
    for (auto& r : roots_)
        if (!r->dontDestroyOnLoad_) doomed.emplace_back(r.get());
    for (auto& r : doomed)
        if (GameObject* o = r.get()) DestroyNow(o);
    FlushDestroys();
}

void World::Clear() {
    destroyQueue_.clear();
    destroyComponentQueue_.clear();
    std::vector<Ref<GameObject>> all;
    for (auto& r : roots_) all.emplace_back(r.get());
    for (auto& r : all)
        if (GameObject* o = r.get()) DestroyNow(o);
    FlushDestroys();
    roots_.clear();
    components_.clear();
    pendingAwake_.clear();
    startsPending_ = false;
    Scheduler::Get().Clear();
    buildDepth_ = 0;
}

// References to destroyed components stay in the list until the next flush, so they are not
// counted.
std::size_t World::componentCount() const {
    std::size_t n = 0;
    for (auto& r : components_)
        if (r) ++n;
    return n;
}

bool World::WantsEveryFrame() const {
    if (startsPending_) return true;
    for (auto& r : components_) {
        const Component* c = r.get();
        if (c && c->hasUpdate_ && c->started_ && c->enabledCalled_ && !c->destroying_ && c->WantsUpdate()) return true;
    }
    return false;
}

namespace {
// Guards gQueue, which may be filled from any thread.
std::mutex gQueueMutex;
std::vector<std::function<void()>> gQueue;
}  // namespace

void MainThreadQueue::Post(std::function<void()> fn) {
    {
        std::lock_guard lock(gQueueMutex);
        gQueue.push_back(std::move(fn));
    }
    if (auto w = wake.load()) w();
}

void MainThreadQueue::Drain() {
    // Actions run outside the lock, in the order they were queued; ones posted while draining wait a frame.
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(gQueueMutex);
        // Swapping keeps the lock short, and an action can call Post without blocking on a mutex
        // its own thread holds.
        batch.swap(gQueue);
    }
    for (auto& fn : batch) fn();
}

std::size_t MainThreadQueue::Pending() {
    std::lock_guard lock(gQueueMutex);
    return gQueue.size();
}

}  // namespace engine
