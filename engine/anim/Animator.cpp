/*
 * Runs one named state at a time on scaled time, firing its events and drawing its moment. Play
 * resets the position and event index that Update then carries forward until the state loops or
 * finishes.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {

Animator::State* Animator::GetState(const std::string& name) {
    auto it = states_.find(name);
    return it == states_.end() ? nullptr : &it->second;
}

void Animator::Play(const std::string& name) {
    auto* st = GetState(name);
    if (!st) return;
    // Update walks the events with a single index, so they must be in time order before it starts.
    std::sort(st->events.begin(), st->events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    current_ = name;
    time_ = 0;
    finished_ = false;
    nextEvent_ = 0;
    if (st->sample) st->sample(0);
}

float Animator::normalizedTime() const {
    auto it = states_.find(current_);
    if (it == states_.end() || it->second.length <= 0) return 0;
    return time_ / it->second.length;
}

void Animator::Update() {
    if (finished_ || current_.empty()) return;
    std::string playing = current_;
    State* st = GetState(playing);
    if (!st) return;
    time_ += Time::deltaTime * speed;
    // Events fire in time order; an event may start another state, which ends this pass.
    while (nextEvent_ < st->events.size() && st->events[nextEvent_].time <= time_ + 1e-6f) {
        auto fn = st->events[nextEvent_].fn;
        ++nextEvent_;
        if (fn) fn();
        // A changed name, or a time of 0 for the same state, is taken to mean that the event
        // called Play, so the rest of this pass no longer applies.
        if (current_ != playing || time_ == 0) return;
    }
    if (time_ >= st->length) {
        if (st->loop && st->length > 0) {
            // The overshoot carries into the next round: 1.25 in a state of length 1 becomes 0.25.
            time_ = std::fmod(time_, st->length);
            nextEvent_ = 0;
        } else {
            time_ = st->length;
            finished_ = true;
        }
    }
    if (st->sample) st->sample(st->length > 0 ? std::min(1.f, time_ / st->length) : 1.f);
}

nlohmann::json Animator::Describe() const {
    return {{"state", current_}, {"time", time_}, {"playing", !finished_}, {"enabled", enabled()}};
}

}  // namespace engine
