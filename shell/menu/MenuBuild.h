#pragma once
#include "engine/core/GameObject.h"

namespace Project::Scripts::Base {

// The main menu screen with its content template, and the credits screen.
engine::GameObject* BuildBaseMenuScreen(engine::GameObject* parent);
engine::GameObject* BuildCreditScreen(engine::GameObject* parent);

}  // namespace Project::Scripts::Base
