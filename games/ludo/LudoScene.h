#pragma once

// Builds the scene "Ludo": the room manager, the bot names, the avatars, and the
// host screens with the online menu and game content.
void BuildLudoScene();
