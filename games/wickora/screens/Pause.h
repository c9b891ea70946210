#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Wickora::Scripts::Screens {

// The pause panel of a pass-and-play match: while it shows, game time stands still.
class Pause : public engine::Component {
    PARLOR_COMPONENT(Pause)
public:
    void OnContinue();
    void OnBack();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Wickora::Scripts::Screens
