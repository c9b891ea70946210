// The shop arrives with the product catalogue; until then the game has no shop screen.
#include "engine/log/Log.h"
#include "games/snakes_ladder/screens/shop/ShopBuild.h"

namespace Snakes_Ladder::Scripts::Screens {
engine::GameObject* BuildShopScreen(engine::GameObject*) {
    engine::Log::Warning("Snakes & Ladders: this build has no shop screen yet");
    return nullptr;
}
}  // namespace Snakes_Ladder::Scripts::Screens
