/*
 * Drives the menu's mode panel on top of the shared stake logic. Each opening resets the stake and
 * the online picture, and each stake change also refreshes the reward. When the connection check
 * fails, OfflineNotice dims the picture and shows the warning for a moment.
 */
#include "games/snakes_ladder/screens/ModeSelScreen.h"

#include "engine/log/Log.h"
#include "games/snakes_ladder/screens/ScreenHelpers.h"

namespace Snakes_Ladder::Scripts::Screens {

void ModeSelScreen::OnEnable() {
    if (auto* img = onlineImage.get()) img->color = initialColor;
    SetActive(loading, false);
    ResetChoice();
}

// ResetChoice and Step call this virtually, so the reward follows the stake without either of them
// knowing about it.
void ModeSelScreen::ShowFee() {
    ModeChoice::ShowFee();
    SetText(rewardTxt, RewardLabel(entryFeeNumber));
}

void ModeSelScreen::OnAIMode() {
    engine::Ref<ModeSelScreen> self(this);
    ChooseComputerMatch(*this, [self] {
        engine::Log::Info("Internet Not Available");
        if (auto* s = self.get()) s->StartCoroutine(s->OfflineNotice());
    });
}

// OnEnable resets the same three objects, so a notice that was cut short leaves no trace at the
// next opening.
engine::Routine ModeSelScreen::OfflineNotice() {
    SetActive(loading, true);
    if (auto* img = onlineImage.get()) img->color = opacColor;
    SetActive(internetText, true);
    co_await engine::Wait::Seconds(1.2);
    SetActive(internetText, false);
    SetActive(loading, false);
    if (auto* img = onlineImage.get()) img->color = initialColor;
}

void ModeSelScreen::OnBack() {
    Click();
    gameObject().SetActive(false);
}

nlohmann::json ModeSelScreen::Describe() const {
    auto* inc = increaseButton.get();
    auto* dec = decreaseButton.get();
    auto* it = internetText.get();
    return {{"entryFeeNumber", entryFeeNumber},
            {"currentFeeIndex", currentFeeIndex},
            {"increaseEnabled", inc && inc->interactable},
            {"decreaseEnabled", dec && dec->interactable},
            {"internetTextShown", it && it->activeSelf()},
            {"checking", checking()}};
}

}  // namespace Snakes_Ladder::Scripts::Screens
