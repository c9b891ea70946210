#pragma once
#include "engine/core/GameObject.h"

namespace Snakes_Ladder::Scripts::Core {
class LevelManager;
class PlayerManager;
}  // namespace Snakes_Ladder::Scripts::Core

namespace Snakes_Ladder::Scripts::Screens {

class ScreenManager;

// What the builders wire the screens to; the managers' own start-up runs after the build.
struct SceneParts {
    Core::LevelManager* level = nullptr;
    Core::PlayerManager* players = nullptr;
    ScreenManager* screens = nullptr;
};

// The game's screens, each built under the screen group of the game canvas.
void BuildMenuScreens(engine::GameObject* screens, const SceneParts& parts);
void BuildSearchScreens(engine::GameObject* screens, const SceneParts& parts);
void BuildPlayScreen(engine::GameObject* screens, const SceneParts& parts);
void BuildEndScreens(engine::GameObject* screens, const SceneParts& parts);
// The overlay shown over a match against the computer while the device is offline.
engine::GameObject* BuildNoInternetOverlay(engine::GameObject* canvas);

}  // namespace Snakes_Ladder::Scripts::Screens
