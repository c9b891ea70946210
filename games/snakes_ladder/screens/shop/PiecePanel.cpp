/*
 * Supplies the piece designs to the shared panel logic: product lookup by object name, tab and
 * refresh.
 */
#include "games/snakes_ladder/screens/shop/PiecePanel.h"

#include "economy/catalogue/ProductManager.h"
#include "games/snakes_ladder/screens/shop/Shop.h"

namespace Snakes_Ladder::Scripts::Screens {

namespace Economy = Project::Scripts::Economy;

Economy::CoinPack* PiecePanel::Pack() const {
    // Only a found product is cached; a failed lookup is tried again next time.
    if (!product) product = Economy::ProductManager::GetPiecePack(name());
    return product;
}

Economy::DesignTab PiecePanel::Tab() const { return {"Snake&Ladder", "puck", Economy::kCurrentPuck}; }

void PiecePanel::RefreshTab() {
    if (auto* s = shop.get()) s->SetPuckRoles();
    else AssignRoleToEntity();
}

}  // namespace Snakes_Ladder::Scripts::Screens
