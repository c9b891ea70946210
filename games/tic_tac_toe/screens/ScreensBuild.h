#pragma once
#include "engine/core/GameObject.h"

namespace Tic_Tac_Toe::Scripts::Core {
class LevelManager;
}

namespace Tic_Tac_Toe::Scripts::Screens {

// The game's screens, each built under the screen group of the game canvas.
void BuildMenuScreen(engine::GameObject* screens, Core::LevelManager* level);
void BuildGameplayScreen(engine::GameObject* screens);
void BuildWinScreen(engine::GameObject* screens);

}  // namespace Tic_Tac_Toe::Scripts::Screens
