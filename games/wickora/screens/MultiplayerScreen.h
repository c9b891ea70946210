#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "games/wickora/screens/VQScreen.h"

namespace Project::Games::Wickora::Scripts {

// The simulated search for an online opponent: about nine seconds of spinning pictures, then a
// computer opponent with a random name and picture.
class MultiplayerScreen : public VQScreen {
    PARLOR_COMPONENT(MultiplayerScreen)
public:
    std::vector<std::string> avatars;  // pictures the opponent's is drawn from
    engine::Ref<engine::Text> opponentText, playerText;
    engine::Ref<engine::Image> opponentAvatar;
    engine::Ref<engine::GameObject> searchingOpponent;
    engine::Ref<engine::Image> playerAvatar;
    std::vector<std::string> _opponentName;

    static constexpr int kSpins = 30;
    static constexpr double kSpinSeconds = 0.3;
    static std::vector<std::string> OpponentNames();

    MultiplayerScreen() : _opponentName(OpponentNames()) {}
    engine::Routine EnterAsync(VQScreen* previous) override;
    void OnBack() override {}  // the back key is ignored during the search
    nlohmann::json Describe() const override;

private:
    bool searching_ = false;
};

}  // namespace Project::Games::Wickora::Scripts
