#include "games/snakes_ladder/screens/shop/DicePanel.h"

#include "economy/catalogue/ProductManager.h"
#include "engine/core/GameObject.h"
#include "games/snakes_ladder/screens/shop/Shop.h"

namespace Snakes_Ladder::Scripts::Screens {

namespace Economy = Project::Scripts::Economy;

Economy::CoinPack* DicePanel::Pack() const {
    if (!product) product = Economy::ProductManager::GetDicePack(name());
    return product;
}

Economy::DesignTab DicePanel::Tab() const { return {"Snake&Ladder", "dice", Economy::kCurrentDice}; }

void DicePanel::ApplyRole(Economy::PanelRole role) {
    // Only one panel stands out: any panel that is not the equipped one goes back to normal size.
    rect().localScale = role == Economy::PanelRole::Equipped ? scaleUp : scaleDown;
}

void DicePanel::RefreshTab() {
    if (auto* s = shop.get()) s->SetRoles();
    else AssignRoleToEntity();
}

}  // namespace Snakes_Ladder::Scripts::Screens
