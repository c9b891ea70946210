/*
 * Sends the shop's back action to the main menu through ShowScreen.
 */
#include "games/wickora/screens/shop/Shop.h"

#include "games/wickora/screens/ScreenHelpers.h"

namespace Project::Games::Wickora::Scripts {

void Shop::OnBack() { ::Wickora::Scripts::Screens::ShowScreen("MainMenu"); }

}  // namespace Project::Games::Wickora::Scripts
