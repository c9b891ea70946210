#pragma once
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "games/snakes_ladder/screens/ScreenManager.h"
#include "shell/ui/Labels.h"

namespace Snakes_Ladder::Scripts::Screens {

// The end of a match: the ranking, and against the computer the payout and its double-up video.
class WinScreen : public VQScreen {
    PARLOR_COMPONENT(WinScreen)
public:
    std::array<engine::Ref<engine::Text>, 4> leaderBoardTxt;  // the rank rows' names
    bool isExit = false;
    std::array<engine::Ref<engine::Image>, 2> avatars;
    std::vector<engine::Ref<engine::GameObject>> rankings;  // rank texts of a local match
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::GameObject> doubleReward;
    engine::Ref<engine::GameObject> congratulations, youLost;
    engine::Ref<engine::Text> coinText;

    engine::Routine EnterAsync(VQScreen* previous) override;
    engine::Routine ExitAsync(VQScreen* next) override;
    void OnBack() override;
    void PlayAgain();
    void DoubleReward();
    void RateUs();

    void Update() override;
    // The balance can change without input (a reward); frames only until the label shows it.
    bool WantsUpdate() const override { return Project::Scripts::Ui::CoinsStale(coinText); }
    nlohmann::json Describe() const override;

private:
    bool playerWon_ = false;
};

}  // namespace Snakes_Ladder::Scripts::Screens
