#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Tic_Tac_Toe::Scripts::Entity {

// One cell of the board: a button that shows the mark placed on it.
class Box : public engine::Component {
    PARLOR_COMPONENT(Box)
public:
    struct Coordinates {
        int x = 0;  // row
        int y = 0;  // column
    };
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Button> _boxButton;
    Coordinates coordinates;
    std::string value;  // "X", "O" or empty
    engine::Color xColor = engine::Color::Rgb(0xFF4F6D);
    engine::Color oColor = engine::Color::Rgb(0x3C9BFF);
    engine::Ref<engine::GameObject> x;
    engine::Ref<engine::GameObject> o;

    // Places the mark of the player to move; the player's tap and the computer's move both come here.
    void OnClick();
    void ClearBox();
    nlohmann::json Describe() const override;
};

}  // namespace Tic_Tac_Toe::Scripts::Entity
