#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

class GameConfigrationController;
class ControlAvatars;

// The online Ludo menu: two-player, four-player and private room entries, the
// player's name, avatar and coins, and the back key while it is shown.
class InitMenuScript : public engine::Component {
    PARLOR_COMPONENT(InitMenuScript)
public:
    engine::Ref<engine::Text> playerName, coinsText, playButtonText;
    engine::Ref<engine::Image> playerAvatar;
    engine::Ref<engine::GameObject> fourPlayerButton;
    engine::Ref<GameConfigrationController> configuration;
    engine::Ref<engine::GameObject> codeDialog;
    engine::Ref<ControlAvatars> matchmaking;
    engine::Ref<engine::GameObject> masterInfoPanel;
    engine::Ref<engine::GameObject> rateWindow;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ShowGameConfiguration(int index);
    void ShowMasterInfo();
    void OnBack();
    // The rate window's buttons: the store page (and never asked again), or not now.
    void RateGame();
    void CloseRateWindow();
    nlohmann::json Describe() const override;

private:
    int backHandler_ = 0;
};
