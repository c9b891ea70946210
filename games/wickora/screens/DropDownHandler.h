#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Dropdown.h"

namespace Wickora::Scripts::Screens {

// A team picker of one player: its option text chooses the player's flag on the gameplay screen.
class DropDownHandler : public engine::Component {
    PARLOR_COMPONENT(DropDownHandler)
public:
    engine::Ref<engine::Dropdown> dropdown;
    int selectionIndex = 1;  // 1 for player one, 2 for player two

    void OnEnable() override;
    void OnValueChanged(int option);
    nlohmann::json Describe() const override;
};

}  // namespace Wickora::Scripts::Screens
