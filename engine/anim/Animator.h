#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// Plays named states from their start on scaled time; each state has a length
// and events at given times (an event at the length is the end-of-clip event).
class Animator : public Component {
    PARLOR_COMPONENT(Animator)
public:
    struct ClipEvent {
        float time = 0;
        std::string name;
        std::function<void()> fn;
    };
    struct State {
        float length = 1;
        bool loop = false;
        std::vector<ClipEvent> events;
        // Draws the state at a moment (0..1 of its length); optional.
        std::function<void(float normalized)> sample;
    };
    float speed = 1;

    void AddState(const std::string& name, State state) { states_[name] = std::move(state); }
    bool HasState(const std::string& name) const { return states_.count(name) > 0; }
    State* GetState(const std::string& name);
    void Play(const std::string& name);  // from the start, even if already playing
    const std::string& currentState() const { return current_; }
    float stateTime() const { return time_; }
    float normalizedTime() const;
    bool IsPlaying(const std::string& name) const { return current_ == name && !finished_; }
    void Update() override;
    // A finished or idle animator needs no frames; what it samples is drawn state of other components.
    bool WantsUpdate() const override { return !finished_ && !current_.empty(); }
    nlohmann::json Describe() const override;

private:
    std::map<std::string, State> states_;
    std::string current_;
    float time_ = 0;
    bool finished_ = true;
    size_t nextEvent_ = 0;
};

}  // namespace engine
