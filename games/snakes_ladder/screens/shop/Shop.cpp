/*
 * Leaves the shop for the main menu, provided a screen manager exists.
 */
#include "games/snakes_ladder/screens/shop/Shop.h"

#include "games/snakes_ladder/screens/MainMenu.h"

namespace Snakes_Ladder::Scripts::Screens {

void Shop::OnBack() {
    if (auto* sm = ScreenManager::Instance.get()) sm->Show<MainMenu>();
}

}  // namespace Snakes_Ladder::Scripts::Screens
