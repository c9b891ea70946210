#pragma once
#include "engine/core/GameObject.h"

namespace Wickora::Scripts::Core {
class LevelManager;
class PlayerManager;
}  // namespace Wickora::Scripts::Core

namespace Wickora::Scripts::Screens {

class ScreenManager;

// What the builders wire the screens to; the managers' own start-up runs after the build.
struct SceneParts {
    Core::LevelManager* level = nullptr;
    Core::PlayerManager* players = nullptr;
    ScreenManager* screens = nullptr;
};

// The game's screens, each built under the screen group of the game canvas.
void BuildMenuScreens(engine::GameObject* screens, const SceneParts& parts);
void BuildPlayScreen(engine::GameObject* screens, const SceneParts& parts);
void BuildEndScreens(engine::GameObject* screens, const SceneParts& parts);
void BuildShopScreen(engine::GameObject* screens);
// The panel shown over an online match while the device is offline.
engine::GameObject* BuildNoInternetOverlay(engine::GameObject* canvas);

}  // namespace Wickora::Scripts::Screens
