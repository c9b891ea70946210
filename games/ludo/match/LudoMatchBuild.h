#pragma once
#include "engine/core/GameObject.h"

class LudoGameHost;

// Builds the match under the game content's root: the board with its pawns, the
// four seats with panel, ring, dice and home lock, the prize boxes, the pause menu,
// the chat and the results window.
void BuildLudoMatch(engine::GameObject* root, LudoGameHost* host);
