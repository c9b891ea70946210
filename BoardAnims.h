#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Wickora::Scripts::Entity {

// A cricket event's popup; the event at the end of its clip reports the end.
class BoardPopupAnim : public engine::Component {
    PARLOR_COMPONENT(BoardPopupAnim)
public:
    bool isAnimEnd = false;
    int index = 0;
    void DetectAnimationEnd() { isAnimEnd = true; }
    nlohmann::json Describe() const override;
};

// The text animation naming the event after its popup.
class BoardTextAnim : public engine::Component {
    PARLOR_COMPONENT(BoardTextAnim)
public:
    bool isAnimEnd = false;
    int index = 0;
    void DetectAnimationEnd() { isAnimEnd = true; }
    nlohmann::json Describe() const override;
};

}  // namespace Wickora::Scripts::Entity
