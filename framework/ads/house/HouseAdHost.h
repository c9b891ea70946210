#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace VQX::Ads::House {

// The house network's own clock: a persistent object whose routines deliver the network's answers
// after their delay in real (unscaled) time, so a paused game still gets its ads.
class HouseAdHost : public engine::Component {
    PARLOR_COMPONENT(HouseAdHost)
public:
    // Runs `fn` once `seconds` of real time have passed (at least one frame later).
    static void After(double seconds, std::function<void()> fn);
    // Runs `fn` on the next frame, as an SDK callback arriving from the network's side would.
    static void Post(std::function<void()> fn) { After(0, std::move(fn)); }

    nlohmann::json Describe() const override { return {{"pending", pending_}}; }

private:
    static HouseAdHost* Get();
    static engine::Routine Delay(engine::Ref<HouseAdHost> self, double seconds, std::function<void()> fn);

    static inline engine::Ref<HouseAdHost> host_;
    int pending_ = 0;
};

}  // namespace VQX::Ads::House
