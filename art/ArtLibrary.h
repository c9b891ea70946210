#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "art/Bitmap.h"

namespace art {

// Every picture of the app, generated from code by name at the pixel size it is drawn.
//
// Names:
//   "<dice design>/<face>"   face 1..6 of each dice design, named exactly as the shop sells it:
//                            "Dice Default", "Dice Red", "Dice Yellow", "Dice Green", "Dice Pink",
//                            "Dice_Crystal_Blue", "Dice_Crystal_Red", "Crick_Dice_Default",
//                            "Crick_Dice_Red", "Crick_Dice_Black", "Crick_Dice_Green",
//                            "Crick_Dice_Blue", "Crick_Dice_Cyan", "Crick_Dice_Fire"
//                            (e.g. "Dice Red/3", "Crick_Dice_Fire/6")
//   "dice/neutral"           the blank die shown while a seat's turn starts
//   "token/<seat>"           seat 0..3 token: red circle, blue square, green triangle, yellow star
//   "token/ring"             the ring around the token whose turn it is
//   "<piece design>"         the nine piece designs of each dice-race game, named as sold:
//                            "S_Default_Puck" .. "S_Car_Puck", "C_Default_Puck" .. "C_Ice_Puck"
//   "Avatar_<n>"             avatars 1..12, the same identifiers the profile stores
//   "flag/<team>"            team flags: "flag/India", "flag/South Africa", ..., "flag/Global"
//   "icon/<name>"            coin, sound_on, sound_off, music_on, music_off, pause, play, back, close,
//                            info, lock, crown, hint, notes_on, notes_off, undo, redo, erase, home,
//                            settings, plus, minus, check, star
//   "bg/<scene>"             menu, snakes_ladder/0..2 (the three play backgrounds), wickora,
//                            tictactoe, sudoku, ludo
//   "board/snakes_ladder"    the numbered 10 x 10 board, square 1 at the bottom left
//   "snake/<id>"             snakeId 1..9 (8 and 9 are the two-part snakes); head at the top,
//                            tail at the bottom, so the picture stretches along head-to-tail
//   "ladder/<n>", "slide/<n>" n 1..3, drawn bottom-to-top along the vertical axis
//   "ludo/board"             15 x 15 board: yards red top-left, green top-right, yellow
//                            bottom-right, blue bottom-left (clockwise), home triangles in the middle
//   "ludo/pawn/<colour>"     red, green, yellow, blue pawns; the head carries the seat shape
//   "ludo/joint/<colour>"    the face of two pawns of one colour sharing a cell
//   "ludo/highlight"         the marker under a pawn that may move; "ludo/arrow" points at a die
//   "ttt/x", "ttt/o"         Tic-Tac-Toe marks
//   "emoji/<n>"              n 0..19 reaction faces (2 laughs, 18 is upset)
//   "dot"                    the bouncing dot of the progress overlay
//   "fx/confetti", "fx/sparkle", "fx/glow"  particle pictures
//   "sudoku/<ink>/<d>"       Sudoku digits 1..9 in the inks digit (givens, hints), right, wrong and note
class ArtLibrary {
public:
    // Limits of one request; painting works on a float buffer of 16 bytes a pixel.
    static constexpr int kMaxSide = 4096;
    static constexpr long kMaxPixels = 2160L * 3840L;

    // Generated on first request and cached by (name, w, h) for the life of the process;
    // nullptr for an unknown name, a side outside 1..kMaxSide or more than kMaxPixels in all.
    static const Bitmap* Get(std::string_view name, int w, int h);
    static bool Has(std::string_view name);
    // Every name, grouped by family in the order above (the Gallery scene lists them).
    static std::vector<std::string> Names();
    // Suggested size in reference-canvas units (1080 x 1920 canvas); (0, 0) when unknown.
    static std::pair<int, int> NaturalSize(std::string_view name);
};

}  // namespace art
