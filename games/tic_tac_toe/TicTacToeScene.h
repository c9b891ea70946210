#pragma once

// Builds the scene "TicTacToe": the game's managers, the world with its camera, play
// background and winning line, and the game canvas with the menu, play and win screens.
void BuildTicTacToeScene();
