#pragma once
#include <string>

#include "engine/core/GameObject.h"

namespace LudoSound {
// Plays a named sound once from an object of the match.
void Play(engine::GameObject& on, const std::string& name);
}  // namespace LudoSound
