#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A list of named listeners, like an engine's inspector-bound event: the name of
// the handler is kept so automation can find a control by what it does.
template <class... Args>
class Event {
public:
    struct Listener {
        std::string name;
        std::function<void(Args...)> fn;
        int id = 0;
    };
    // Returns a token for RemoveListener.
    int AddListener(std::function<void(Args...)> fn, std::string name = {}) {
        listeners_.push_back({std::move(name), std::move(fn), ++nextId_});
        return nextId_;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    void Invoke(Args... args) const {
        auto copy = listeners_;  // a listener may rebind the event
        for (auto& l : copy)
            if (l.fn) l.fn(args...);
    }
    bool empty() const { return listeners_.empty(); }
    const std::vector<Listener>& listeners() const { return listeners_; }
    std::string HandlerName() const {
        for (auto& l : listeners_)
            if (!l.name.empty()) return l.name;
        return {};
    }

private:
    std::vector<Listener> listeners_;
    int nextId_ = 0;
};

// Pointer callbacks that the event system delivers.
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown() = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp() = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick() = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter() = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit() = 0;
};

}  // namespace engine
