#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "games/tic_tac_toe/screens/ScreenManager.h"

namespace Tic_Tac_Toe::Scripts::Screens {

// The result: the winner's name or "Draw", and play again on the same board.
class WinScreen : public VQScreen {
    PARLOR_COMPONENT(WinScreen)
public:
    engine::Ref<engine::Text> winText;
    engine::Ref<engine::GameObject> winTitle, drawnTitle;
    engine::Ref<engine::GameObject> lostTitle;  // over the computer's win, in place of winTitle
    engine::Color winColor = engine::Color::Rgb(0xFFD54F);
    engine::Color drawColor = engine::Color::Rgb(0xB0BEC5);

    engine::Routine EnterAsync(VQScreen* previous) override;
    void OnBack() override;
    void PlayAgain();
    void RateUs();
    nlohmann::json Describe() const override;
};

}  // namespace Tic_Tac_Toe::Scripts::Screens
