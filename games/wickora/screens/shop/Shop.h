#pragma once
#include "games/dice_race/ShopScreen.h"
#include "games/wickora/screens/VQScreen.h"
#include "games/wickora/screens/shop/ProductPanel.h"

namespace Project::Games::Wickora::Scripts {

// The game's shop: a dice tab and a token tab of designs bought with coins or equipped.
class Shop : public DiceRace::ShopScreen<VQScreen, DicePanel, PiecePanel> {
    PARLOR_COMPONENT(Shop)
public:
    Shop() : ShopScreen("Wickora", engine::Color::Rgb(0xB36B00)) {}  // dark enough for white tab labels
    void OnBack() override;
};

}  // namespace Project::Games::Wickora::Scripts
