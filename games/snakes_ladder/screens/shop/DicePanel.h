#pragma once
#include "economy/catalogue/CoinPack.h"
#include "engine/core/Math.h"
#include "games/snakes_ladder/screens/shop/DesignPanel.h"

namespace Snakes_Ladder::Scripts::Screens {

// A dice design; the equipped one is drawn larger.
class DicePanel : public DesignPanel {
    PARLOR_COMPONENT(DicePanel)
public:
    mutable Project::Scripts::Economy::DicePack* product = nullptr;  // looked up by the panel's name on first use
    engine::Vector3 scaleUp{1.2f, 1.2f, 1.2f};
    engine::Vector3 scaleDown{1, 1, 1};

protected:
    Project::Scripts::Economy::CoinPack* Pack() const override;
    Project::Scripts::Economy::DesignTab Tab() const override;
    void ApplyRole(Project::Scripts::Economy::PanelRole role) override;
    void RefreshTab() override;
};

}  // namespace Snakes_Ladder::Scripts::Screens
