#pragma once
#include "engine/core/GameObject.h"

namespace Project::Scripts::Screens {
class BaseScreenManager;
}
namespace Project::Scripts::Base {
class Utility;

// Welcome panel, privacy labels, settings and rate-us panels, wired into the manager.
void BuildExtras(engine::GameObject* canvas, Screens::BaseScreenManager& manager, Utility& utility);

}  // namespace Project::Scripts::Base
