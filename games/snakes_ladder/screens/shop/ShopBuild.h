#pragma once
#include "engine/core/GameObject.h"

namespace Snakes_Ladder::Scripts::Screens {

// Builds the game's Shop screen under `parent` (the scene's screen group) and returns its
// panel; the panel carries the VQScreen whose class fills the "Shop" slot.
engine::GameObject* BuildShopScreen(engine::GameObject* parent);

}  // namespace Snakes_Ladder::Scripts::Screens
