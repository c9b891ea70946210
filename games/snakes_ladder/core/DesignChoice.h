#pragma once
#include <string>

namespace Snakes_Ladder::Scripts::Core {

// The designs chosen in the shop, as the catalogue stores them ("CurrentDice", "CurrentPuck").
std::string CurrentDiceDesign();
std::string CurrentPieceDesign();

}  // namespace Snakes_Ladder::Scripts::Core
