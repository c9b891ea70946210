#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "games/snakes_ladder/screens/ScreenManager.h"

namespace Snakes_Ladder::Scripts::Screens {

// The simulated opponent search before a match against the computer.
class MultiplayerScreen : public VQScreen {
    PARLOR_COMPONENT(MultiplayerScreen)
public:
    std::vector<std::string> avatars;  // pictures the opponent's is drawn from
    engine::Ref<engine::Text> opponentText;
    engine::Ref<engine::Image> opponentAvatar;
    engine::Ref<engine::GameObject> searchingOpponent;
    engine::Ref<engine::Text> playerText;
    engine::Ref<engine::Image> playerAvatar;
    std::vector<std::string> opponentName;

    static constexpr int kSpins = 30;
    static constexpr double kSpinSeconds = 0.3;
    static std::vector<std::string> DefaultOpponentNames();

    engine::Routine EnterAsync(VQScreen* previous) override;
    void OnBack() override {}  // the search cannot be cancelled
    nlohmann::json Describe() const override;

private:
    bool searching_ = false;
};

}  // namespace Snakes_Ladder::Scripts::Screens
