#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

// One seat's dice: a tap on the local player's asks the referee for a roll; every dice
// shows the faces the referee drew.
class GameDiceController : public engine::Component {
    PARLOR_COMPONENT(GameDiceController)
public:
    std::vector<std::string> diceValueSprites;
    engine::Ref<engine::GameObject> arrowObject;
    engine::Ref<engine::Image> diceValueObject;
    engine::Ref<engine::GameObject> diceAnim;  // carries the Animator with "RollDiceAnimation"
    engine::Ref<engine::GameObject> shadow;
    bool isMyDice = false;
    // Reported to the match's owner: the local player tapped the rollable dice; a face came to rest.
    engine::Event<> OnRollTapped;
    engine::Event<> OnFaceShown;
    int player = 0;  // seat index
    engine::Ref<engine::Button> button;
    bool notInteractable = true;
    int steps = 0;

    static constexpr float kRollSeconds = 0.6f;

    void Awake() override;
    void RollDice();
    void RollDiceStart(int value);
    void SetDiceValue();
    bool Rolling() const;
    void EnableShot();
    void DisableShot();
    void EnableDiceShadow();
    void DisableDiceShadow();
    nlohmann::json Describe() const override;
};
