#pragma once
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "games/wickora/screens/CoinLabel.h"
#include "games/wickora/screens/ScreenManager.h"

namespace Wickora::Scripts::Screens {

// The end of a match: who won, the payout of an online win and its double-up video.
class WinScreen : public VQScreen {
    PARLOR_COMPONENT(WinScreen)
public:
    std::array<engine::Ref<engine::GameObject>, 2> crowns;  // slot 0 player one, slot 1 player two or the computer
    std::array<engine::Ref<engine::Text>, 2> playerWinText;
    std::array<engine::Ref<engine::Image>, 2> avatars;
    engine::Ref<engine::Text> coinsText;
    std::array<engine::Ref<engine::Text>, 2> rewardText;
    engine::Ref<engine::GameObject> doubleReward;
    engine::Ref<engine::Text> titleImage;
    std::string congratulationsImage = "Congratulations!";
    std::string youLoseImage = "You Lose";

    engine::Routine EnterAsync(VQScreen* previous) override;
    void OnBack() override;
    void PlayAgain();
    void DoubleReward();
    void RateUs();

    void Start() override;
    void OnDestroy() override;
    nlohmann::json Describe() const override;

private:
    void Leave(const std::string& slot);
    CoinLabel coins_;
    bool won_ = false;
};

}  // namespace Wickora::Scripts::Screens
