#include "games/snakes_ladder/screens/ModeSelection.h"

#include "engine/log/Log.h"
#include "games/snakes_ladder/core/LevelManager.h"
#include "games/snakes_ladder/rules/MatchTypes.h"
#include "games/snakes_ladder/screens/InternetCheck.h"
#include "games/snakes_ladder/screens/MainMenu.h"
#include "games/snakes_ladder/screens/Selection.h"
#include "games/snakes_ladder/screens/ScreenHelpers.h"
#include "shell/entity/PlayerData.h"

namespace Snakes_Ladder::Scripts::Screens {

using Project::Scripts::Entity::PlayerData;

namespace {
void Interactable(const engine::Ref<engine::Button>& b, bool on) {
    if (auto* btn = b.get()) btn->interactable = on;
}
}  // namespace

engine::Routine ModeSelection::EnterAsync(VQScreen*) {
    checking_ = false;
    entryFeeNumber = kMinFee;
    SetText(entryFeeTxt, std::to_string(entryFeeNumber));
    Interactable(decreaseButton, false);
    Interactable(increaseButton, true);
    SetActive(internetText, false);
    if (auto* lm = Core::LevelManager::Instance.get()) lm->AssignDefaultName();
    co_return;
}

void ModeSelection::IncrementEntryFee() {
    if (entryFeeNumber >= kMaxFee) {
        Interactable(increaseButton, false);
        return;
    }
    Click();
    Interactable(decreaseButton, true);
    entryFeeNumber += kStep;
    SetText(entryFeeTxt, std::to_string(entryFeeNumber));
    if (entryFeeNumber >= kMaxFee) Interactable(increaseButton, false);
}

void ModeSelection::DecrementEntryFee() {
    if (entryFeeNumber <= kMinFee) {
        Interactable(decreaseButton, false);
        return;
    }
    Click();
    Interactable(increaseButton, true);
    entryFeeNumber -= kStep;
    SetText(entryFeeTxt, std::to_string(entryFeeNumber));
    if (entryFeeNumber <= kMinFee) Interactable(decreaseButton, false);
}

void ModeSelection::OnNormalMode() {
    Click();
    if (auto* lm = Core::LevelManager::Instance.get()) lm->gameMode = Rules::kLocalMatch;
    if (auto* sm = ScreenManager::Instance.get()) sm->Show<Selection>();
}

void ModeSelection::OnAIMode() {
    Click();
    if (checking_) return;
    checking_ = true;
    engine::Ref<ModeSelection> self(this);
    StartCoroutine(CheckInternetConnection([self](bool connected) {
        if (auto* s = self.get()) s->OnConnection(connected);
    }));
}

void ModeSelection::OnConnection(bool connected) {
    checking_ = false;
    if (!connected) {
        StartCoroutine(OfflineNotice());
        return;
    }
    // The stake shown here is charged like the mode panel's: a match paid out twice a stake
    // that was never taken would hand out coins, or pay a stake left over from an earlier match.
    StakeAndSearch(entryFeeNumber);
}

engine::Routine ModeSelection::OfflineNotice() {
    SetActive(internetText, true);
    co_await engine::Wait::Seconds(1);
    SetActive(internetText, false);
}

void ModeSelection::OnBack() {
    if (auto* sm = ScreenManager::Instance.get()) sm->Show<MainMenu>();
}

nlohmann::json ModeSelection::Describe() const { return {{"entryFeeNumber", entryFeeNumber}}; }

}  // namespace Snakes_Ladder::Scripts::Screens
