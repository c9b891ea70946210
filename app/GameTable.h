#pragma once

namespace parlor {

// Registers every scene of the app with the engine and gives the shell the table of games.
void RegisterScenes();

}  // namespace parlor
