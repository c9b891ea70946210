#pragma once
#include "engine/core/GameObject.h"

namespace Ludo::Scripts::Screens {

// Builds the Ludo scene's canvas with its screen manager and the two host screens;
// the online game above supplies the menu and game content templates.
engine::GameObject* BuildLudoHost(engine::Prefab menuTemplate, engine::Prefab gameTemplate);

// The rules cards of the game content (classic, rapid, and the two-page master card) under `parent`.
engine::GameObject* BuildRulesCards(engine::GameObject* parent);

}  // namespace Ludo::Scripts::Screens
