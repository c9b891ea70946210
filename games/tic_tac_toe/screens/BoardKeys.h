#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Tic_Tac_Toe::Scripts::Screens {

// Keyboard play on the board: a cursor cell drawn as a ring over one cell, moved by the
// arrow keys; Enter or Space places the mark there as a tap on the cell would.
class BoardKeys : public engine::Component {
    PARLOR_COMPONENT(BoardKeys)
public:
    int row = 0, col = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Keys wake the loop by themselves; frames are needed only while the cursor is not yet
    // where Update puts it (a new board, a new mark drawn over it).
    bool WantsUpdate() const override;
    nlohmann::json Describe() const override;

private:
    void ShowCursor();
    engine::Ref<engine::GameObject> cursor_;
    int size_ = 0;  // the board's side when the cursor was last placed
};

}  // namespace Tic_Tac_Toe::Scripts::Screens
