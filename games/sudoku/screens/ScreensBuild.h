#pragma once
#include "engine/core/GameObject.h"
#include "engine/world/WorldObjects.h"

namespace Project::Games::Sudoku::Scripts::Core {
class LevelManager;
}

namespace Project::Games::Sudoku::Scripts::Screens {

class ScreenManager;

// The game canvas: the five screens, the keypad, the clock and the loading overlay.
void BuildScreens(engine::GameObject* canvas, ScreenManager* sm, Core::LevelManager* level, engine::SpriteRenderer* background);

}  // namespace Project::Games::Sudoku::Scripts::Screens
