#pragma once
#include "engine/ui/Graphic.h"
#include "games/wickora/screens/CoinLabel.h"
#include "games/wickora/screens/ScreenManager.h"

namespace Wickora::Scripts::Screens {

// The game's home: the two boards with their rules, the shop, the profile and the way back.
class MainMenu : public VQScreen {
    PARLOR_COMPONENT(MainMenu)
public:
    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::Image> playerAvatar;

    engine::Routine EnterAsync(VQScreen* previous) override;
    void OnBack() override;
    void OnCrick100() { ChooseBoard(0); }
    void OnCrick200() { ChooseBoard(1); }
    void OnCrick100Instruction();
    void OnCrick200Instruction();
    void OnShopClicked();
    void OnProfileClicked();

    void Start() override;
    void OnDestroy() override;

private:
    void ChooseBoard(int gameType);
    CoinLabel coins_;
};

}  // namespace Wickora::Scripts::Screens
