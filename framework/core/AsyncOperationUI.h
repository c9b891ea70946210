#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace VQX::Core {

// The "Please Wait..." overlay that covers the screen and blocks touches while a framework operation runs.
class AsyncOperationUI : public engine::Component {
    PARLOR_COMPONENT(AsyncOperationUI)
public:
    static constexpr int kSortingOrder = 30000;  // above every screen and dialog of the app
    static constexpr int kDots = 5;

    float timeLimit = 0;
    float timeCount = 0;

    // The one overlay, built on first use.
    static inline engine::Ref<AsyncOperationUI> ui;
    // Hide and reuse the overlay instead of destroying it.
    static inline bool cacheUI = true;

    // Shows the overlay (under the framework manager when parent is null) and returns it; await Run() on it.
    static AsyncOperationUI* Show(engine::Routine operation, engine::GameObject* parent = nullptr, float timeLimit = 30);
    // The step sequence the caller waits on: it runs the operation to its end, then lets the overlay go the next frame.
    engine::Routine Run();
    void Dismiss();
    bool visible() const;

    void Update() override;
    nlohmann::json Describe() const override;

    // The dot heights follow a ping-pong of the phase: 150 units above the base line at v = 0, on it at v = 1.
    static float PingPong(float t);
    static float DotY(float v);

private:
    static AsyncOperationUI* Build(engine::GameObject* parent);
    static engine::Routine RunOperation(engine::Ref<AsyncOperationUI> self, std::uint64_t generation, engine::Routine operation);
    engine::Routine AnimateDots();

    engine::Routine operation_;
    std::uint64_t generation_ = 0;
    float phase_ = 0;
    std::vector<engine::Ref<engine::GameObject>> dots_;
};

}  // namespace VQX::Core
