#pragma once
#include <array>

#include "games/snakes_ladder/screens/ModeChoice.h"
#include "games/snakes_ladder/screens/ScreenManager.h"

namespace Snakes_Ladder::Scripts::Screens {

// A second mode screen with its own registry slot and smaller stakes, 100 to 500 in steps of 100.
class ModeSelection : public VQScreen, public ModeChoice {
    PARLOR_COMPONENT(ModeSelection)
public:
    static constexpr std::array<int, 5> kStakes{100, 200, 300, 400, 500};

    ModeSelection() : ModeChoice(kStakes) {}

    engine::Routine EnterAsync(VQScreen* previous) override;
    void OnBack() override;
    void OnAIMode();
    nlohmann::json Describe() const override;

private:
    engine::Routine OfflineNotice();
};

}  // namespace Snakes_Ladder::Scripts::Screens
