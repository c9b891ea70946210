#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "games/snakes_ladder/screens/ScreenManager.h"

namespace Snakes_Ladder::Scripts::Screens {

// A second mode screen with smaller stakes (100 to 500).
class ModeSelection : public VQScreen {
    PARLOR_COMPONENT(ModeSelection)
public:
    engine::Ref<engine::Text> entryFeeTxt;
    int entryFeeNumber = 100;
    engine::Ref<engine::GameObject> internetText;
    engine::Ref<engine::Button> increaseButton, decreaseButton;
    static constexpr int kMinFee = 100, kMaxFee = 500, kStep = 100;

    engine::Routine EnterAsync(VQScreen* previous) override;
    void OnBack() override;
    void IncrementEntryFee();
    void DecrementEntryFee();
    void OnNormalMode();
    void OnAIMode();
    nlohmann::json Describe() const override;

private:
    void OnConnection(bool connected);
    engine::Routine OfflineNotice();
    bool checking_ = false;
};

}  // namespace Snakes_Ladder::Scripts::Screens
