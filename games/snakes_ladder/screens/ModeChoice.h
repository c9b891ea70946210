#pragma once
#include <functional>
#include <span>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Snakes_Ladder::Scripts::Screens {

// What the main menu's mode panel and the mode screen share: the stake with its
// two step buttons, the local match, and the staked match against the computer
// behind an internet check. The two differ in their stake steps.
class ModeChoice {
public:
    engine::Ref<engine::Text> entryFeeTxt;
    int entryFeeNumber = 0;
    int currentFeeIndex = 0;
    engine::Ref<engine::GameObject> internetText;
    engine::Ref<engine::Button> increaseButton, decreaseButton;

    explicit ModeChoice(std::span<const int> stakes) : entryFeeNumber(stakes.front()), stakes_(stakes) {}
    virtual ~ModeChoice() = default;

    void IncrementEntryFee() { Step(+1); }
    void DecrementEntryFee() { Step(-1); }
    void OnNormalMode();
    bool checking() const { return checking_; }

protected:
    // The first stake, the decrease button off and the increase button on, the default seat names.
    void ResetChoice();
    // The stake changed: show it.
    virtual void ShowFee();
    // Checks the connection (a routine on `host`); when connected the stake is taken
    // and the search opens, otherwise `offline` runs.
    void ChooseComputerMatch(engine::Component& host, std::function<void()> offline);

private:
    void Step(int by);
    std::span<const int> stakes_;
    bool checking_ = false;
};

}  // namespace Snakes_Ladder::Scripts::Screens
