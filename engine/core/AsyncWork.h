#pragma once
#include <atomic>

namespace engine {

// Outside work in flight (network requests): automation lets real time pass while
// some is pending, because its frames otherwise run far faster than any answer.
class AsyncWork {
public:
    static void Begin() { pending_.fetch_add(1, std::memory_order_relaxed); }
    static void End() { pending_.fetch_sub(1, std::memory_order_relaxed); }
    static int Pending() { return pending_.load(std::memory_order_relaxed); }

private:
    static inline std::atomic<int> pending_{0};
};

}  // namespace engine
