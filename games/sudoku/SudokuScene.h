#pragma once

// Builds the scene "Sudoku": the level manager, the board in world space under its camera,
// and the game canvas with the play screen, its keypad and the other four screens.
void BuildSudokuScene();

// Builds the sandbox scene "Jigsaw": one box of cells filled with 1..9 and its borders.
void BuildJigsawScene();
