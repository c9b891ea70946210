#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace Project::Games::Sudoku::Scripts::Core {

// The number keypad: its first nine children are the keys 1..9; a key whose digit stands
// nine times on the board takes the complete tint and ignores presses.
class KeyBoardManager : public engine::Component {
    PARLOR_COMPONENT(KeyBoardManager)
public:
    engine::Color color = engine::Color::Rgb(0x9AA5B1);
    static inline engine::Ref<KeyBoardManager> Instance;

    void OnNumberClick(int number);
    void OnCheckToHideKeyBoard();
    engine::Image* Key(int index) const;

    void Awake() override { Instance = engine::Ref<KeyBoardManager>(this); }
    nlohmann::json Describe() const override;

private:
    // The digits the keys show as complete since their last refresh.
    std::array<bool, 9> complete_{};
};

}  // namespace Project::Games::Sudoku::Scripts::Core
