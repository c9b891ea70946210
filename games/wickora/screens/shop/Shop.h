#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "games/wickora/screens/CoinLabel.h"
#include "games/wickora/screens/VQScreen.h"
#include "games/wickora/screens/shop/ProductPanel.h"

namespace Project::Games::Wickora::Scripts {

// The game's shop: a dice tab and a token tab of designs bought with coins or equipped.
class Shop : public VQScreen {
    PARLOR_COMPONENT(Shop)
public:
    std::vector<engine::Ref<DicePanel>> dicePanels;
    std::vector<engine::Ref<PiecePanel>> puckPanels;
    engine::Ref<engine::Image> diceHolder, puckHolder;  // the tab buttons
    engine::Color activeHolder = engine::Color::Rgb(0xF9A825);
    engine::Color deActiveHolder = engine::Color::Rgb(0x5D6B62);
    engine::Ref<engine::GameObject> diceContent, puckContent;
    engine::Ref<engine::Text> coinsText;

    engine::Routine EnterAsync(VQScreen* previous) override;
    void OnBack() override;
    void OnSelectedDice();
    void OnSelectedPuck();
    void SetRoles();
    void SetPuckRoles();
    void RefreshCoins();

    void Start() override;
    void OnDestroy() override;
    nlohmann::json Describe() const override;

private:
    void SelectTab(bool dice);
    ::Wickora::Scripts::Screens::CoinLabel coins_;
};

}  // namespace Project::Games::Wickora::Scripts
