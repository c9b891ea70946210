#pragma once
#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

// The frame of the game content: the seated players as the room manager left them,
// and the way back to the menu. The board and the match flow sit inside it.
class LudoGameHost : public engine::Component {
    PARLOR_COMPONENT(LudoGameHost)
public:
    engine::Ref<engine::Text> myName;
    std::array<engine::Ref<engine::Text>, 3> opponentNames;

    void Start() override;
    void LeaveGame();
    nlohmann::json Describe() const override;
};
