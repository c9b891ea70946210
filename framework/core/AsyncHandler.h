#pragma once
#include <functional>
#include <map>
#include <utility>

namespace VQX::Core {

// A result that a routine waits for: co_await engine::Wait::While([&] { return handler.keepWaiting(); }).
template <class T>
class AsyncHandler {
public:
    using Handler = std::function<void(const T&)>;

    const T& GetResult() const { return result_; }
    bool keepWaiting() const { return waiting_; }

    // Handlers see the result before waiters are released.
    void SetResult(T result) {
        result_ = std::move(result);
        auto handlers = handlers_;  // a handler may remove itself
        for (auto& [id, h] : handlers)
            if (h) h(result_);
        waiting_ = false;
    }

    // Returns a token for RemoveOnComplete.
    int AddOnComplete(Handler h) {
        handlers_.emplace(nextId_, std::move(h));
        return nextId_++;
    }
    void RemoveOnComplete(int token) { handlers_.erase(token); }

private:
    T result_{};
    bool waiting_ = true;
    std::map<int, Handler> handlers_;
    int nextId_ = 1;
};

}  // namespace VQX::Core
