#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "games/snakes_ladder/screens/ScreenManager.h"

namespace Snakes_Ladder::Scripts::Screens {

// The play screen around the board: seat names, missed-turn rows, pause panels and the rules card.
class GamePlay : public VQScreen {
    PARLOR_COMPONENT(GamePlay)
public:
    std::vector<engine::Ref<engine::Text>> playerProfileText;  // seat name labels
    engine::Ref<engine::GameObject> pausePanel;
    engine::Ref<engine::GameObject> pauseTitle;
    engine::Ref<engine::GameObject> autoCheckValidity, autoCheckValidity2;  // missed-turn rows of seats 0 and 1
    std::array<std::array<engine::Ref<engine::Image>, 4>, 2> validators;
    engine::Color greenValidator = engine::Color::Rgb(0x43A047);
    engine::Color redValidator = engine::Color::Rgb(0xE53935);
    engine::Ref<engine::GameObject> onlinePause;
    engine::Ref<engine::GameObject> quitPanel;
    engine::Ref<engine::Image> playerAvatar, opponentAvatar;
    engine::Ref<engine::GameObject> noInternetBg;
    std::vector<engine::Ref<engine::GameObject>> infoImages;  // rules cards per game type

    static constexpr double kRulesCardSeconds = 5;

    engine::Routine EnterAsync(VQScreen* previous) override;
    engine::Routine ExitAsync(VQScreen* next) override;
    void OnBack() override;
    // The pause button of the play screen: the full pause screen in a local match, else the back action.
    void OnPauseClicked();
    void OnlinePauseClose();
    void OnlinePauseExit();
    // Missed turn `index` (0..3) of a seat's row turns red.
    void ApplyMissedMove(int index, int seat = 0);
    void DefaultMoveIndicator();
    void HideRulesCards();

    void Update() override;
    nlohmann::json Describe() const override;
};

}  // namespace Snakes_Ladder::Scripts::Screens
