#pragma once
#include "shell/screens/GameScreens.h"

namespace Project::Games::Wickora::Scripts {

// The screen base of the cricket game; its registry slots are GamePlay, MainMenu, WinScreen,
// Selection, MultiplayerScreen and Shop.
class VQScreen : public Project::Scripts::Screens::VQScreenT<VQScreen> {};

}  // namespace Project::Games::Wickora::Scripts
