/*
 * Reads the chosen dice and piece designs from the saved preferences, with a default design name
 * for each when none is stored.
 */
#include "games/snakes_ladder/core/DesignChoice.h"

#include "engine/prefs/PlayerPrefs.h"

namespace Snakes_Ladder::Scripts::Core {

std::string CurrentDiceDesign() { return engine::PlayerPrefs::GetString("CurrentDice", "Dice Default"); }
std::string CurrentPieceDesign() { return engine::PlayerPrefs::GetString("CurrentPuck", "S_Default_Puck"); }

}  // namespace Snakes_Ladder::Scripts::Core
