/*
 * Declares the screen where a local match's seat count is chosen; the three button handlers all go
 * through the private Choose, and DefaultStart uses the stored result.
 */
#pragma once
#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "games/snakes_ladder/screens/ScreenManager.h"

namespace Snakes_Ladder::Scripts::Screens {

// Seat choice and names of a local match.
class Selection : public VQScreen {
    PARLOR_COMPONENT(Selection)
public:
    engine::Ref<engine::Text> coinsText;
    std::array<engine::Ref<engine::GameObject>, 3> highlightCircle;  // marks for 2, 3 and 4 seats
    // Holds 2, 3 or 4 and is passed to PlayerManager::Init when the match starts.
    int noOfPlayers = 2;
    engine::Ref<engine::Button> twoP, threeP, fourP;

    engine::Routine EnterAsync(VQScreen* previous) override;
    void OnBack() override;
    void On2PClicked() { Choose(2); }
    void On3PClicked() { Choose(3); }
    void On4PClicked() { Choose(4); }
    void DefaultStart();

    void Update() override;
    nlohmann::json Describe() const override { return {{"noOfPlayers", noOfPlayers}}; }

private:
    // Pass false for sound when the change does not come from a press, as EnterAsync does.
    void Choose(int seats, bool sound = true);
};

}  // namespace Snakes_Ladder::Scripts::Screens
