#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

// Routines and scheduled calls, each hosted by a component and stopped with it.
// One per process; components reach it through StartCoroutine / Invoke.
class Scheduler {
public:
    static Scheduler& Get();

    // Runs every routine whose wait is over, then every scheduled call that is due.
    void Run();
    std::size_t routineCount() const;
    // Real seconds until the next routine or scheduled call is due: 0 when one
    // waits frame by frame (Frame, Until, While) or is due now, infinity when none
    // is waiting on time (or scaled time stands still).
    double SecondsUntilDue() const;

private:
    friend class Component;
    friend class World;

    struct HostedTask {
        Ref<Component> host;
        const Component* hostPtr = nullptr;
        std::unique_ptr<RoutineTask> task;
        bool running = false;
    };
    struct Invocation {
        Ref<Component> host;
        const Component* hostPtr = nullptr;
        std::string key;
        double at = 0;
        double every = -1;
        std::uint64_t frameSet = 0;
        std::function<void()> fn;
        bool cancelled = false;
    };

    Coroutine Start(Component* host, Routine routine);
    void Stop(Component* host, Coroutine handle);
    void StopAll(Component* host);
    void AddInvoke(Component* host, const std::string& key, double first, double every, std::function<void()> fn);
    void CancelInvoke(Component* host, const std::string* key);
    bool IsInvoking(const Component* host, const std::string& key) const;
    // A host that ends loses its routines and its scheduled calls.
    void EndHost(Component* host);
    // Drops the records of finished routines.
    void Sweep();
    void Clear();

    static bool Ready(const WaitState& w);
    void FinishTask(HostedTask& t);

    std::vector<HostedTask> tasks_;
    std::vector<Invocation> invokes_;
    std::uint64_t nextTaskId_ = 1;
};

}  // namespace engine
