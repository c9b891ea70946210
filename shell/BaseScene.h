#pragma once
#include "engine/core/GameObject.h"
#include "shell/Palette.h"

namespace Project::Scripts::Base {

// Builds the base scene "Base": the persistent shell managers, the shell canvas with
// its screens, dialog layer, loading screen, settings and rate-us panels.
void BuildBaseScene();

}  // namespace Project::Scripts::Base
