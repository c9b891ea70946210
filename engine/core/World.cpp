#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace engine {

namespace detail {
double ScaledNow() { return Time::time; }
double RealNow() { return Time::realtimeSinceStartup; }
std::uint64_t FrameNow() { return Time::frameCount; }
}  // namespace detail

World& World::Get() {
    static World world;
    return world;
}

void World::AddRoot(std::unique_ptr<GameObject> obj, int index) {
    if (!obj) return;
    obj->parent_ = nullptr;
    if (index < 0 || index >= static_cast<int>(roots_.size()))
        roots_.push_back(std::move(obj));
    else
        roots_.insert(roots_.begin() + index, std::move(obj));
}

std::unique_ptr<GameObject> World::DetachRoot(GameObject* obj) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [obj](auto& p) { return p.get() == obj; });
    if (it == roots_.end()) return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

void World::BeginBuild() { ++buildDepth_; }

void World::EndBuild() {
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    // Newly built components wake in creation order, as a loaded scene would.
    auto pending = std::move(pendingAwake_);
    pendingAwake_.clear();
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
        c->OnEnable();
    }
}

void World::DeactivateComponent(Component* c) {
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    StopAll(c);
    c->OnDisable();
}

void World::RunStarts() {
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
        if (c && c->started_ && c->enabledCalled_ && !c->destroying_) c->Update();
    }
}

void World::RunLateUpdates() {
    size_t n = components_.size();
    for (size_t i = 0; i < n && i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c && c->started_ && c->enabledCalled_ && !c->destroying_) c->LateUpdate();
    }
}

bool World::Ready(const WaitState& w) {
    using K = WaitState::Kind;
    if (w.kind == K::None) return true;
    if (Time::frameCount <= w.frameSet) return false;
    switch (w.kind) {
        case K::Frame: return true;
        case K::Scaled: return Time::time + 1e-9 >= w.until;
        case K::Realtime: return Time::realtimeSinceStartup + 1e-9 >= w.until;
        case K::Until: return w.pred && w.pred();
        case K::While: return !(w.pred && w.pred());
        default: return true;
    }
}

Coroutine World::Start(Component* host, Routine routine) {
    if (!routine.Valid()) return {};
    if (!host || !host->isActiveAndEnabled()) {
        Log::Warning(std::string("Coroutine couldn't be started because the component is inactive: ") +
                     (host ? host->TypeName() : "none"));
        return {};
    }
    auto h = routine.Release();
    HostedTask t;
    t.host = Ref<Component>(host);
    t.hostPtr = host;
    t.task = std::make_unique<RoutineTask>();
    t.task->root = h;
    t.task->leaf = h;
    t.task->id = nextTaskId_++;
    h.promise().task = t.task.get();
    Coroutine handle{t.task->id};
    tasks_.push_back(std::move(t));
    // A routine runs synchronously up to its first wait.
    size_t idx = tasks_.size() - 1;
    tasks_[idx].running = true;
    RoutineTask* task = tasks_[idx].task.get();
    task->leaf.resume();
    auto it = std::find_if(tasks_.begin(), tasks_.end(), [task](auto& x) { return x.task.get() == task; });
    if (it != tasks_.end()) {
        it->running = false;
        if (it->task->done || it->task->stopped || it->task->error) FinishTask(*it);
    }
    return handle;
}

void World::FinishTask(HostedTask& t) {
    if (!t.task || !t.task->root) return;
    if (t.task->error) {
        try {
            std::rethrow_exception(t.task->error);
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in routine: ") + e.what());
        } catch (...) {
            Log::Error("Exception in routine: unknown");
        }
        t.task->error = nullptr;
    }
    auto root = t.task->root;
    t.task->root = {};
    t.task->done = true;
    root.destroy();
}

void World::Stop(Component* host, Coroutine handle) {
    for (auto& t : tasks_) {
        if (t.hostPtr != host || !t.task || t.task->id != handle.id) continue;
        t.task->stopped = true;
        if (!t.running) FinishTask(t);
    }
}

void World::StopAll(Component* host) {
    for (auto& t : tasks_) {
        if (t.hostPtr != host || !t.task || t.task->done) continue;
        t.task->stopped = true;
        if (!t.running) FinishTask(t);
    }
}

void World::RunRoutines() {
    size_t n = tasks_.size();
    for (size_t i = 0; i < n && i < tasks_.size(); ++i) {
        RoutineTask* task = tasks_[i].task.get();
        if (!task || task->done || task->stopped) continue;
        Component* host = tasks_[i].host.get();
        if (!host || !host->isActiveAndEnabled()) {
            task->stopped = true;
            FinishTask(tasks_[i]);
            continue;
        }
        if (!Ready(task->wait)) continue;
        task->wait = {};
        tasks_[i].running = true;
        task->leaf.resume();
        // The vector may have grown during resume; find the task again by identity.
        auto it = std::find_if(tasks_.begin(), tasks_.end(), [task](auto& x) { return x.task.get() == task; });
        if (it == tasks_.end()) continue;
        it->running = false;
        if (task->done || task->stopped || task->error) FinishTask(*it);
    }
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(),
                                [](auto& t) { return !t.running && (!t.task || !t.task->root); }),
                 tasks_.end());

    // Scheduled calls use scaled time, like the routines' second waits.
    size_t m = invokes_.size();
    for (size_t i = 0; i < m && i < invokes_.size(); ++i) {
        auto& inv = invokes_[i];
        if (inv.cancelled) continue;
        if (!inv.host) {
            inv.cancelled = true;
            continue;
        }
        if (Time::frameCount <= inv.frameSet || Time::time + 1e-9 < inv.at) continue;
        auto fn = inv.fn;
        if (inv.every > 0)
            inv.at += inv.every;
        else
            inv.cancelled = true;
        fn();
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](auto& v) { return v.cancelled; }),
                   invokes_.end());
}

void World::AddInvoke(Component* host, const std::string& key, double first, double every,
                      std::function<void()> fn) {
    Invocation inv;
    inv.host = Ref<Component>(host);
    inv.hostPtr = host;
    inv.key = key;
    inv.at = Time::time + first;
    inv.every = every;
    inv.frameSet = Time::frameCount;
    inv.fn = std::move(fn);
    invokes_.push_back(std::move(inv));
}

void World::CancelInvoke(Component* host, const std::string* key) {
    for (auto& inv : invokes_)
        if (inv.hostPtr == host && (!key || inv.key == *key)) inv.cancelled = true;
}

bool World::IsInvoking(const Component* host, const std::string& key) const {
    for (auto& inv : invokes_)
        if (!inv.cancelled && inv.hostPtr == host && inv.key == key) return true;
    return false;
}

void World::Doom(GameObject* obj) {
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
    destroyComponentQueue_.emplace_back(c);
}

void World::EndComponent(Component* c) {
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        StopAll(c);
        c->OnDisable();
    }
    c->destroying_ = true;
    StopAll(c);
    CancelInvoke(c, nullptr);
    if (c->awoken_) c->OnDestroy();
}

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
        auto comps = std::move(destroyComponentQueue_);
        destroyComponentQueue_.clear();
        for (auto& r : comps)
            if (Component* c = r.get()) DestroyComponentNow(c);
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& r : objs)
            if (GameObject* o = r.get()) DestroyNow(o);
    }
    components_.erase(std::remove_if(components_.begin(), components_.end(), [](auto& r) { return !r; }),
                      components_.end());
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(),
                                [](auto& t) { return !t.running && (!t.task || !t.task->root); }),
                 tasks_.end());
}

void World::DestroySceneObjects() {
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
    for (auto& t : tasks_)
        if (!t.running) FinishTask(t);
    tasks_.clear();
    invokes_.clear();
    buildDepth_ = 0;
}

std::size_t World::componentCount() const {
    std::size_t n = 0;
    for (auto& r : components_)
        if (r) ++n;
    return n;
}

std::size_t World::routineCount() const {
    std::size_t n = 0;
    for (auto& t : tasks_)
        if (t.task && t.task->root) ++n;
    return n;
}

namespace {
std::mutex gQueueMutex;
std::vector<std::function<void()>> gQueue;
}  // namespace

void MainThreadQueue::Post(std::function<void()> fn) {
    std::lock_guard lock(gQueueMutex);
    gQueue.push_back(std::move(fn));
}

void MainThreadQueue::Drain() {
    // Actions run outside the lock, in the order they were queued; ones posted while draining wait a frame.
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(gQueueMutex);
        batch.swap(gQueue);
    }
    for (auto& fn : batch) fn();
}

std::size_t MainThreadQueue::Pending() {
    std::lock_guard lock(gQueueMutex);
    return gQueue.size();
}

}  // namespace engine
