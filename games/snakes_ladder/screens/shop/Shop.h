#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "games/snakes_ladder/screens/ScreenManager.h"
#include "games/snakes_ladder/screens/shop/DicePanel.h"
#include "games/snakes_ladder/screens/shop/PiecePanel.h"

namespace Snakes_Ladder::Scripts::Screens {

// The game's shop: a dice tab and a piece tab of designs to buy with coins or equip.
class Shop : public VQScreen {
    PARLOR_COMPONENT(Shop)
public:
    std::vector<engine::Ref<DicePanel>> dicePanels;
    std::vector<engine::Ref<PiecePanel>> puckPanels;
    engine::Ref<engine::Image> diceHolder, puckHolder;  // the two tab buttons
    engine::Color activeHolder = engine::Color::Rgb(0xFB8C00);    // the selected tab's look
    engine::Color deActiveHolder = engine::Color::Rgb(0x5D6B62);  // the other tab's look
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
    int coinsListener_ = 0;
    void SelectTab(bool dice);
};

}  // namespace Snakes_Ladder::Scripts::Screens
