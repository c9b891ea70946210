#pragma once
#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

class ControlAvatars;

// The match configuration screen: mode, stake and the start of the search or the private room.
class GameConfigrationController : public engine::Component {
    PARLOR_COMPONENT(GameConfigrationController)
public:
    engine::Ref<engine::Text> titleText, bidText, rewardText, playButtonText;
    std::array<engine::Ref<engine::Toggle>, 3> modeToggles;
    engine::Ref<engine::Button> decreaseBidButton, increaseBidButton;
    engine::Ref<engine::GameObject> joinByCodeSection;
    engine::Ref<engine::GameObject> matchmakingPanel;  // holds the ControlAvatars view
    engine::Ref<engine::GameObject> codeDialog;
    int currentBidIndex = 0;

    void OnEnable() override;
    void ChangeGameMode(bool isActive, int mode);
    void UpdateBid(bool changeBidInGM);
    void IncreaseBid();
    void DecreaseBid();
    void startGame();
    void Close() { gameObject().SetActive(false); }
    void ShowEnterCode();
    nlohmann::json Describe() const override;
};
