#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "art/PcmClip.h"

namespace art {

// Every sound of the app, synthesised from code on first use, 44.1 kHz mono.
//
// Names are the ones the games play:
//   shell          "Click", "SpinWheel"
//   dice races     "btn_click", "DiceRoll", "PuckWalk", "PuckMove", "SnakeHiss", "Slide",
//                  "LadderClimbing", "ToggleTurn", "clock_tick", "InHome", "LoseSound", "YouWin",
//                  "scroll", "BG_Music"
//   cricket        "Cheer", "Cheer_2", "Cheer_3", the commentary "1.1".."1.5", "2.1".."2.4",
//                  "3.1".."3.3", "4.1".."4.4", "5.1".."5.5", "6.1", "6.2", "7.1", "7.2",
//                  "8.1".."8.10", "9.1".."9.4", "10.1", "11.1", "12.1".."12.3",
//                  "click", "Lose", "WinScreen"
//   tic-tac-toe    "click", "win"
//   ludo           "ludo/dice", "ludo/step_1".."ludo/step_3", "ludo/killed", "ludo/in_home",
//                  "ludo/my_turn", "ludo/oppo_turn", "ludo/time_warning", "ludo/win"
//   sudoku         "sudoku/click"
//   music loops    "music/menu", "music/game"
class SoundLibrary {
public:
    // Synthesised once and cached for the life of the process; nullptr if unknown.
    static const PcmClip* Get(std::string_view name);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();
    // True for clips made to repeat without a seam (music, the clock tick, the time warning).
    static bool Loops(std::string_view name);
};

}  // namespace art
