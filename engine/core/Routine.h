/*
 * Defines the coroutine type for work spread over frames and the waits it can suspend on. A
 * started routine has one RoutineTask, shared by all coroutines nested in it, which records the
 * innermost coroutine to resume and what it waits for. Awaiting a Wait value stores the condition
 * in the task and suspends; awaiting another Routine makes that one the leaf until it ends and
 * hands control back. The scheduler must set the task pointer before the first resume, since the
 * waits are recorded through it.
 */
#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

// What a suspended routine waits for; checked once per frame by the scheduler.
struct WaitState {
    enum class Kind { None, Frame, Scaled, Realtime, Until, While };
    Kind kind = Kind::None;
    double until = 0;              // target time for Scaled / Realtime
    std::uint64_t frameSet = 0;    // frame in which the wait was set; every wait lasts at least one frame
    std::function<bool()> pred;    // Until / While
};

// One running top-level routine and the innermost coroutine it is executing.
struct RoutineTask {
    // Destroying root ends the whole routine, while leaf is the coroutine that the next resume
    // enters.
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;
    WaitState wait;
    bool done = false;
    // A request to end. A routine that is executing cannot be destroyed, so its frame goes once it
    // suspends.
    bool stopped = false;
    std::exception_ptr error;
    std::uint64_t id = 0;
};

class Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        // The body does not run until it is started or awaited, which leaves time to attach the
        // task.
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            // Suspending at the end keeps the frame alive, so done() can still be asked and the
            // owner destroys it.
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto& p = h.promise();
                if (p.continuation) {
                    // The parent becomes the leaf again and continues within the same resume, with
                    // no frame lost between nested routines.
                    if (p.task) p.task->leaf = p.continuation;
                    return p.continuation;
                }
                if (p.task) p.task->done = true;
                // With no parent to return to, control goes back to whoever called resume.
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {
            // Keeps the first exception for the scheduler to report.
            if (task && !task->error) task->error = std::current_exception();
        }
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(h_); }
    // The caller takes over the frame and must destroy it.
    std::coroutine_handle<promise_type> Release() { return std::exchange(h_, {}); }

    // co_await of a nested routine runs it to its end inside the caller's task.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
        auto& cp = h_.promise();
        // The nested routine joins the caller's task, so its waits hold up the whole chain and
        // stopping the task ends them together.
        cp.task = parent.promise().task;
        cp.continuation = parent;
        if (cp.task) {
            cp.task->leaf = h_;
            cp.task->wait = {};
        }
        return h_;
    }
    void await_resume() {}

private:
    void Destroy() {
        if (h_) h_.destroy();
        h_ = {};
    }
    std::coroutine_handle<promise_type> h_;
};

namespace detail {
double ScaledNow();
double RealNow();
std::uint64_t FrameNow();

struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) noexcept {
        auto* task = h.promise().task;
        if (!task) return;
        // The state is moved out, so an awaiter serves for one co_await.
        task->wait = std::move(state);
        task->leaf = h;
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

namespace Wait {
inline detail::WaitAwaiter Frame() {
    WaitState s;
    s.kind = WaitState::Kind::Frame;
    s.frameSet = detail::FrameNow();
    return {std::move(s)};
}
inline detail::WaitAwaiter Seconds(double seconds) {
    WaitState s;
    s.kind = WaitState::Kind::Scaled;
    s.frameSet = detail::FrameNow();
    // The clock starts when Seconds is called, not when the result is awaited. Called at time 3.0
    // with 0.5, it is due at 3.5.
    s.until = detail::ScaledNow() + seconds;
    return {std::move(s)};
}
inline detail::WaitAwaiter Realtime(double seconds) {
    WaitState s;
    s.kind = WaitState::Kind::Realtime;
    s.frameSet = detail::FrameNow();
    s.until = detail::RealNow() + seconds;
    return {std::move(s)};
}
inline detail::WaitAwaiter Until(std::function<bool()> pred) {
    WaitState s;
    s.kind = WaitState::Kind::Until;
    s.frameSet = detail::FrameNow();
    s.pred = std::move(pred);
    return {std::move(s)};
}
inline detail::WaitAwaiter While(std::function<bool()> pred) {
    WaitState s;
    s.kind = WaitState::Kind::While;
    s.frameSet = detail::FrameNow();
    s.pred = std::move(pred);
    return {std::move(s)};
}
}  // namespace Wait

// Handle to a started routine; stale handles are harmless.
struct Coroutine {
    // Zero means nothing was started; the scheduler hands out ids from 1.
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Coroutine&) const = default;
};

}  // namespace engine
