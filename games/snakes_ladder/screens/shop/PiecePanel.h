#pragma once
#include "economy/catalogue/CoinPack.h"
#include "games/snakes_ladder/screens/shop/DesignPanel.h"

namespace Snakes_Ladder::Scripts::Screens {

// A piece (token) design for seat 0.
class PiecePanel : public DesignPanel {
    PARLOR_COMPONENT(PiecePanel)
public:
    mutable Project::Scripts::Economy::PiecePack* product = nullptr;  // looked up by the panel's name on first use

protected:
    Project::Scripts::Economy::CoinPack* Pack() const override;
    Project::Scripts::Economy::DesignTab Tab() const override;
    void RefreshTab() override;
};

}  // namespace Snakes_Ladder::Scripts::Screens
