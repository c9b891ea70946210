#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"

class GameConfigrationController;

// The code-entry dialog of private rooms.
class EnterPrivateCodeDialogController : public engine::Component {
    PARLOR_COMPONENT(EnterPrivateCodeDialogController)
public:
    engine::Ref<engine::InputField> codeInput;
    engine::Ref<engine::GameObject> failurePanel;
    engine::Ref<GameConfigrationController> configuration;

    void OnEnable() override;
    void JoinByRoomID();
    void Close() { gameObject().SetActive(false); }
    void CloseFailure();
    nlohmann::json Describe() const override;
};
