#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"

namespace VQX::Ads {

enum class AdDelegateState { Free = 0, Loading = 1, Showing = 2 };

const char* ToString(AdDelegateState state);

// A class-wide event whose handlers can be removed again by the token Add returned.
template <class... Args>
class AdEvent {
public:
    using Token = std::uint64_t;
    Token Add(std::function<void(Args...)> fn) {
        handlers_.push_back({++next_, std::move(fn)});
        return next_;
    }
    void Remove(Token token) { std::erase_if(handlers_, [token](const Entry& e) { return e.token == token; }); }
    void Invoke(Args... args) const {
        auto copy = handlers_;  // a handler may unsubscribe itself
        for (auto& e : copy)
            if (e.fn) e.fn(args...);
    }
    std::size_t size() const { return handlers_.size(); }
    void Clear() { handlers_.clear(); }

private:
    struct Entry {
        Token token;
        std::function<void(Args...)> fn;
    };
    std::vector<Entry> handlers_;
    Token next_ = 0;
};

// One interstitial or rewarded ad slot. ShowAd is a routine that ends when the ad is over
// (at once when no ad is ready); hosts keep the slot alive through shared ownership.
class AdDelegate : public std::enable_shared_from_this<AdDelegate> {
public:
    AdDelegate(std::string placement, int32_t priority) : placement(std::move(placement)), priority(priority) {}
    virtual ~AdDelegate() = default;

    std::string placement;
    int32_t priority = 0;

    virtual AdDelegateState State() const { return state_; }
    virtual void SetState(AdDelegateState s) { state_ = s; }
    virtual bool IsReady() const = 0;
    virtual void LoadAd() = 0;
    virtual engine::Routine ShowAd() = 0;
    virtual void StopLoading() = 0;

    // Slots order by priority: negative when `a` comes first.
    static int32_t Compare(const AdDelegate& a, const AdDelegate& b) { return a.priority - b.priority; }

    static inline AdEvent<> OnAdStarted;
    static inline AdEvent<bool> OnAdFinished;

    void TriggerAdStarted(const std::string& adNetwork);
    void TriggerAdFinished(bool reward);

private:
    AdDelegateState state_ = AdDelegateState::Free;
};

}  // namespace VQX::Ads
