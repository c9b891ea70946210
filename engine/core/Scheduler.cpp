#include "engine/core/Scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace engine {

namespace detail {
// These feed the clock to the waits in Routine.h, which therefore needs no knowledge of Time.
double ScaledNow() { return Time::time; }
double RealNow() { return Time::realtimeSinceStartup; }
std::uint64_t FrameNow() { return Time::frameCount; }
}  // namespace detail

Scheduler& Scheduler::Get() {
    static Scheduler scheduler;
    return scheduler;
}

bool Scheduler::Ready(const WaitState& w) {
    using K = WaitState::Kind;
    if (w.kind == K::None) return true;
    // A wait set in frame 10 is first tested in frame 11, even Seconds(0).
    if (Time::frameCount <= w.frameSet) return false;
    switch (w.kind) {
        case K::Frame: return true;
        // The small margin absorbs rounding in summed frame times, so a wait until 1.0 ends at
        // 0.9999999995.
        case K::Scaled: return Time::time + 1e-9 >= w.until;
        case K::Realtime: return Time::realtimeSinceStartup + 1e-9 >= w.until;
        // An empty predicate never ends an Until, while it ends a While at its first test.
        case K::Until: return w.pred && w.pred();
        case K::While: return !(w.pred && w.pred());
        default: return true;
    }
}

Coroutine Scheduler::Start(Component* host, Routine routine) {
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
    // Kept on the heap so its address stays the same when tasks_ grows; the promise and the loops
    // rely on that pointer.
    t.task = std::make_unique<RoutineTask>();
    t.task->root = h;
    t.task->leaf = h;
    t.task->id = nextTaskId_++;
    // Must come before the first resume, or the first wait has nowhere to be recorded.
    h.promise().task = t.task.get();
    Coroutine handle{t.task->id};
    tasks_.push_back(std::move(t));
    // A routine runs synchronously up to its first wait.
    size_t idx = tasks_.size() - 1;
    tasks_[idx].running = true;
    RoutineTask* task = tasks_[idx].task.get();
    task->leaf.resume();
    // The first step may have started other routines and moved the entries, so the old index is
    // not reused.
    auto it = std::find_if(tasks_.begin(), tasks_.end(), [task](auto& x) { return x.task.get() == task; });
    if (it != tasks_.end()) {
        it->running = false;
        if (it->task->done || it->task->stopped || it->task->error) FinishTask(*it);
    }
    return handle;
}

// Reports a stored exception, then destroys the frame. Repeated calls do nothing, because root is
// empty after the first.
void Scheduler::FinishTask(HostedTask& t) {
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
    // Cleared before destroy(), since destructors in the frame may lead back here.
    t.task->root = {};
    t.task->done = true;
    root.destroy();
}

void Scheduler::Stop(Component* host, Coroutine handle) {
    for (auto& t : tasks_) {
        if (t.hostPtr != host || !t.task || t.task->id != handle.id) continue;
        t.task->stopped = true;
        // A routine that stops itself is still executing; the code that resumed it finishes it
        // after it suspends.
        if (!t.running) FinishTask(t);
    }
}

void Scheduler::StopAll(Component* host) {
    for (auto& t : tasks_) {
        if (t.hostPtr != host || !t.task || t.task->done) continue;
        t.task->stopped = true;
        if (!t.running) FinishTask(t);
    }
}

void Scheduler::Run() {
    // Routines started during this pass have already had their first step and wait for the next
    // Run.
    size_t n = tasks_.size();
    for (size_t i = 0; i < n && i < tasks_.size(); ++i) {
        RoutineTask* task = tasks_[i].task.get();
        if (!task || task->done || task->stopped) continue;
        Component* host = tasks_[i].host.get();
        // Losing an active host ends a routine for good; it does not resume when the host is
        // enabled again.
        if (!host || !host->isActiveAndEnabled()) {
            task->stopped = true;
            FinishTask(tasks_[i]);
            continue;
        }
        if (!Ready(task->wait)) continue;
        // Cleared before resuming, because the routine records its next wait during the resume.
        task->wait = {};
        tasks_[i].running = true;
        task->leaf.resume();
        // The vector may have grown during resume; find the task again by identity.
        auto it = std::find_if(tasks_.begin(), tasks_.end(), [task](auto& x) { return x.task.get() == task; });
        // Tested before task is touched again, as a missing entry means the task has been deleted.
        if (it == tasks_.end()) continue;
        it->running = false;
        if (task->done || task->stopped || task->error) FinishTask(*it);
    }
    Sweep();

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
        // The call may add entries and reallocate invokes_, so the function is copied and inv is
        // not used after it.
        auto fn = inv.fn;
        // Rescheduled from the due time, not from now. With at = 2.0 and every = 0.5 the next is
        // 2.5, and after a long frame missed repeats catch up one per frame.
        if (inv.every > 0)
            inv.at += inv.every;
        else
            inv.cancelled = true;
        fn();
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](auto& v) { return v.cancelled; }),
                   invokes_.end());
}

void Scheduler::AddInvoke(Component* host, const std::string& key, double first, double every,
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

// A null key cancels all calls of the host. Entries are only flagged, so this can be called from a
// scheduled function.
void Scheduler::CancelInvoke(Component* host, const std::string* key) {
    for (auto& inv : invokes_)
        if (inv.hostPtr == host && (!key || inv.key == *key)) inv.cancelled = true;
}

bool Scheduler::IsInvoking(const Component* host, const std::string& key) const {
    for (auto& inv : invokes_)
        if (!inv.cancelled && inv.hostPtr == host && inv.key == key) return true;
    return false;
}

void Scheduler::Sweep() {
    // Entries still running are kept, since the code that resumed them looks them up afterwards.
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(),
                                [](auto& t) { return !t.running && (!t.task || !t.task->root); }),
                 tasks_.end());
}

void Scheduler::EndHost(Component* host) {
    StopAll(host);
    CancelInvoke(host, nullptr);
}

void Scheduler::Clear() {
    for (auto& t : tasks_)
        if (!t.running) FinishTask(t);
    tasks_.clear();
    invokes_.clear();
}

double Scheduler::SecondsUntilDue() const {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    double soonest = kNever;
    // Scaled waits end after (target - now) / timeScale real seconds.
    auto scaled = [](double until) {
        double left = until - Time::time;
        if (left <= 0) return 0.0;
        return Time::timeScale > 0 ? left / Time::timeScale : kNever;
    };
    for (auto& t : tasks_) {
        const RoutineTask* task = t.task.get();
        if (!task || task->done || task->stopped || !task->root) continue;
        using K = WaitState::Kind;
        switch (task->wait.kind) {
            case K::Scaled: soonest = std::min(soonest, scaled(task->wait.until)); break;
            case K::Realtime: soonest = std::min(soonest, std::max(0.0, task->wait.until - Time::realtimeSinceStartup)); break;
            default: return 0;
        }
    }
    for (auto& inv : invokes_)
        if (!inv.cancelled) soonest = std::min(soonest, scaled(inv.at));
    return soonest;
}

// Finished routines may still have entries, so only those with a live frame are counted.
std::size_t Scheduler::routineCount() const {
    std::size_t n = 0;
    for (auto& t : tasks_)
        if (t.task && t.task->root) ++n;
    return n;
}

}  // namespace engine
