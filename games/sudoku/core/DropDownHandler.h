#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Dropdown.h"
#include "games/sudoku/rules/PlayRules.h"

namespace Project::Games::Sudoku::Scripts::Core {

// The difficulty drop-down: a difficulty's first selection builds fresh, later ones restore.
// The visit counters are kept for the scene's life, also across restarts.
class DropDownHandler : public engine::Component {
    PARLOR_COMPONENT(DropDownHandler)
public:
    int _easyCount = 1;  // the scene starts with an Easy puzzle
    int _mediumCount = 0;
    int _hardCount = 0;

    void DropDownSelected(engine::Dropdown* dropdown);
    void ChangeMode(Rules::DifficultyMode mode);

    void Start() override;
    nlohmann::json Describe() const override;
};

}  // namespace Project::Games::Sudoku::Scripts::Core
