#pragma once

// Builds the scene "Snakes_Ladder": the game's managers, the world with its camera,
// board area and tokens, and the game canvas with every screen.
void BuildSnakesLadderScene();
