#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Snakes_Ladder::Scripts::Screens {

// The mode panel of the main menu: a local match, or a staked match against the computer.
class ModeSelScreen : public engine::Component {
    PARLOR_COMPONENT(ModeSelScreen)
public:
    engine::Ref<engine::Text> entryFeeTxt;
    int entryFeeNumber = 100;
    int currentFeeIndex = 0;
    engine::Ref<engine::GameObject> internetText;
    engine::Ref<engine::GameObject> loading;
    engine::Color initialColor = engine::Color::White();
    engine::Color opacColor = engine::Color::Rgb(0xFFFFFF, 0.4f);
    engine::Ref<engine::Image> onlineImage;
    engine::Ref<engine::Text> rewardTxt;
    engine::Ref<engine::Button> increaseButton, decreaseButton;

    static constexpr std::array<int, 9> ENTRY_FEE{100, 200, 300, 400, 500, 1000, 2000, 5000, 10000};

    void IncrementEntryFee();
    void DecrementEntryFee();
    void OnNormalMode();
    void OnAIMode();
    void OnBack();

    void OnEnable() override;
    nlohmann::json Describe() const override;

private:
    void ShowFee();
    void OnConnection(bool connected);
    engine::Routine OfflineNotice();
    bool checking_ = false;
};

}  // namespace Snakes_Ladder::Scripts::Screens
