#pragma once
#include "engine/core/Component.h"

namespace Project::Games::Sudoku::Scripts::Screens {

// Keyboard play on the play screen: arrows move the selected cell, 1-9 enter a digit,
// Backspace/Delete erase, N toggles notes, Ctrl+Z / Ctrl+Y undo and redo. Each key calls
// what the matching tap calls, so the rules stay where they are.
class PlayKeys : public engine::Component {
    PARLOR_COMPONENT(PlayKeys)
public:
    void Update() override;
    // Keys are input, and input wakes the loop: no frame is needed while none comes.
    bool WantsUpdate() const override { return false; }
};

}  // namespace Project::Games::Sudoku::Scripts::Screens
