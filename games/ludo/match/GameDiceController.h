#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "games/ludo/rules/LudoTurn.h"

class LudoGameController;
class GameGUIController;

// One seat's dice: the local player rolls it by a tap (with the match's one forced
// six), the others show the rolls that arrive or that a bot replays.
class GameDiceController : public engine::Component {
    PARLOR_COMPONENT(GameDiceController)
public:
    std::vector<std::string> diceValueSprites;
    engine::Ref<engine::GameObject> arrowObject;
    engine::Ref<engine::Image> diceValueObject;
    engine::Ref<engine::GameObject> diceAnim;  // carries the Animator with "RollDiceAnimation"
    engine::Ref<engine::GameObject> shadow;
    bool isMyDice = false;
    engine::Ref<LudoGameController> LudoController;
    engine::Ref<GameGUIController> controller;
    int player = 0;  // seat index
    engine::Ref<engine::Button> button;
    bool notInteractable = true;
    int steps = 0;
    bool _isSixRolled = false;
    int _randomValue = 0;

    static constexpr float kRollSeconds = 0.6f;

    void Awake() override;
    void RollDice();
    void RollDiceStart(int value);
    void SetDiceValue();
    void RollDiceBot(int value);
    void EnableShot();
    void DisableShot();
    void EnableDiceShadow();
    void DisableDiceShadow();
    nlohmann::json Describe() const override;

private:
    LudoRules::ForcedSixDice forced_;
};
