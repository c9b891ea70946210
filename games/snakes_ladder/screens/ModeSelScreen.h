#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "games/snakes_ladder/screens/ModeChoice.h"

namespace Snakes_Ladder::Scripts::Screens {

// The mode panel of the main menu: a local match, or a staked match against the
// computer at one of the ENTRY_FEE stakes, with the reward shown beside it.
class ModeSelScreen : public engine::Component, public ModeChoice {
    PARLOR_COMPONENT(ModeSelScreen)
public:
    static constexpr std::array<int, 9> ENTRY_FEE{100, 200, 300, 400, 500, 1000, 2000, 5000, 10000};

    engine::Ref<engine::GameObject> loading;
    engine::Color initialColor = engine::Color::White();
    engine::Color opacColor = engine::Color::Rgb(0xFFFFFF, 0.4f);
    engine::Ref<engine::Image> onlineImage;
    engine::Ref<engine::Text> rewardTxt;

    ModeSelScreen() : ModeChoice(ENTRY_FEE) {}

    void OnAIMode();
    void OnBack();

    void OnEnable() override;
    nlohmann::json Describe() const override;

private:
    void ShowFee() override;
    engine::Routine OfflineNotice();
};

}  // namespace Snakes_Ladder::Scripts::Screens
