/*
 * Runs the stake picker shared by two screens and starts matches from it. Step moves
 * currentFeeIndex through stakes_, entryFeeNumber follows the index, and the virtual ShowFee puts
 * it on screen. ResetChoice brings index, stake and buttons back into agreement when a screen
 * opens. ChooseComputerMatch waits for the connection check, then either stakes entryFeeNumber or
 * runs the caller's offline callback.
 */
#include "games/snakes_ladder/screens/ModeChoice.h"

#include "games/snakes_ladder/core/LevelManager.h"
#include "games/snakes_ladder/rules/MatchTypes.h"
#include "games/snakes_ladder/screens/InternetCheck.h"
#include "games/snakes_ladder/screens/ScreenHelpers.h"
#include "games/snakes_ladder/screens/ScreenManager.h"
#include "games/snakes_ladder/screens/Selection.h"

namespace Snakes_Ladder::Scripts::Screens {

namespace {
void Interactable(const engine::Ref<engine::Button>& b, bool on) {
    if (auto* btn = b.get()) btn->interactable = on;
}
}  // namespace

void ModeChoice::ResetChoice() {
    checking_ = false;
    currentFeeIndex = 0;
    entryFeeNumber = stakes_.front();
    ShowFee();
    Interactable(decreaseButton, false);
    Interactable(increaseButton, true);
    SetActive(internetText, false);
    if (auto* lm = Core::LevelManager::Instance.get()) lm->AssignDefaultName();
}

void ModeChoice::ShowFee() { SetText(entryFeeTxt, std::to_string(entryFeeNumber)); }

void ModeChoice::Step(int by) {
    const int last = static_cast<int>(stakes_.size()) - 1;
    const auto& button = by > 0 ? increaseButton : decreaseButton;
    // Tested before and after the move. With nine stakes last is 8, so a step up from 7 lands on 8
    // and turns the increase button off at once.
    auto atEnd = [&] { return by > 0 ? currentFeeIndex >= last : currentFeeIndex <= 0; };
    if (atEnd()) {
        Interactable(button, false);
        return;
    }
    Click();
    Interactable(increaseButton, true);
    Interactable(decreaseButton, true);
    currentFeeIndex += by > 0 ? 1 : -1;
    entryFeeNumber = stakes_[static_cast<size_t>(currentFeeIndex)];
    ShowFee();
    if (atEnd()) Interactable(button, false);
}

void ModeChoice::OnNormalMode() {
    Click();
    if (auto* lm = Core::LevelManager::Instance.get()) lm->gameMode = Rules::kLocalMatch;
    if (auto* sm = ScreenManager::Instance.get()) sm->Show<Selection>();
}

void ModeChoice::ChooseComputerMatch(engine::Component& host, std::function<void()> offline) {
    Click();
    // One check at a time: a second tap while it runs would charge the stake twice.
    if (checking_) return;
    checking_ = true;
    // The answer may come after the host is gone, and this points into the host, so the Ref is
    // tested before any member is touched.
    engine::Ref<engine::Component> alive(&host);
    host.StartCoroutine(CheckInternetConnection([alive, this, offline = std::move(offline)](bool connected) {
        if (!alive) return;  // this choice is part of the component
        // Cleared ahead of both outcomes, so the player can try again after an offline answer.
        checking_ = false;
        if (!connected) {
            offline();
            return;
        }
        StakeAndSearch(entryFeeNumber);
    }));
}

}  // namespace Snakes_Ladder::Scripts::Screens
