#pragma once
#include "games/dice_race/ShopScreen.h"
#include "shell/ui/Kit.h"
#include "games/snakes_ladder/screens/ScreenManager.h"
#include "games/snakes_ladder/screens/shop/DicePanel.h"
#include "games/snakes_ladder/screens/shop/PiecePanel.h"

namespace Snakes_Ladder::Scripts::Screens {

// The game's shop: a dice tab and a piece tab of designs to buy with coins or equip.
class Shop : public DiceRace::ShopScreen<VQScreen, DicePanel, PiecePanel> {
    PARLOR_COMPONENT(Shop)
public:
    Shop() : ShopScreen("Snake&Ladder", engine::Color::Rgb(Project::Scripts::Ui::Colors::kOrange)) {}
    void OnBack() override;
};

}  // namespace Snakes_Ladder::Scripts::Screens
