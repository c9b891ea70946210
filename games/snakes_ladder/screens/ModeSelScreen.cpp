#include "games/snakes_ladder/screens/ModeSelScreen.h"

#include "engine/log/Log.h"
#include "games/snakes_ladder/core/LevelManager.h"
#include "games/snakes_ladder/rules/MatchTypes.h"
#include "games/snakes_ladder/screens/InternetCheck.h"
#include "games/snakes_ladder/screens/ScreenHelpers.h"
#include "games/snakes_ladder/screens/ScreenManager.h"
#include "games/snakes_ladder/screens/Selection.h"
#include "shell/entity/PlayerData.h"

namespace Snakes_Ladder::Scripts::Screens {

using Project::Scripts::Entity::PlayerData;

namespace {
constexpr int kLast = static_cast<int>(ModeSelScreen::ENTRY_FEE.size()) - 1;
void Interactable(const engine::Ref<engine::Button>& b, bool on) {
    if (auto* btn = b.get()) btn->interactable = on;
}
}  // namespace

void ModeSelScreen::OnEnable() {
    checking_ = false;
    if (auto* img = onlineImage.get()) img->color = initialColor;
    SetActive(internetText, false);
    SetActive(loading, false);
    currentFeeIndex = 0;
    entryFeeNumber = ENTRY_FEE[0];
    ShowFee();
    Interactable(decreaseButton, false);
    Interactable(increaseButton, true);
    if (auto* lm = Core::LevelManager::Instance.get()) lm->AssignDefaultName();
}

void ModeSelScreen::ShowFee() {
    SetText(entryFeeTxt, std::to_string(entryFeeNumber));
    SetText(rewardTxt, RewardLabel(entryFeeNumber));
}

void ModeSelScreen::IncrementEntryFee() {
    if (currentFeeIndex >= kLast) {
        Interactable(increaseButton, false);
        return;
    }
    Click();
    Interactable(increaseButton, true);
    Interactable(decreaseButton, true);
    ++currentFeeIndex;
    entryFeeNumber = ENTRY_FEE[static_cast<size_t>(currentFeeIndex)];
    ShowFee();
    if (currentFeeIndex >= kLast) Interactable(increaseButton, false);
}

void ModeSelScreen::DecrementEntryFee() {
    if (currentFeeIndex <= 0) {
        Interactable(decreaseButton, false);
        return;
    }
    Click();
    Interactable(increaseButton, true);
    Interactable(decreaseButton, true);
    --currentFeeIndex;
    entryFeeNumber = ENTRY_FEE[static_cast<size_t>(currentFeeIndex)];
    ShowFee();
    if (currentFeeIndex <= 0) Interactable(decreaseButton, false);
}

void ModeSelScreen::OnNormalMode() {
    Click();
    if (auto* lm = Core::LevelManager::Instance.get()) lm->gameMode = Rules::kLocalMatch;
    if (auto* sm = ScreenManager::Instance.get()) sm->Show<Selection>();
}

void ModeSelScreen::OnAIMode() {
    Click();
    // One check at a time: a second tap while it runs would charge the stake twice.
    if (checking_) return;
    checking_ = true;
    engine::Ref<ModeSelScreen> self(this);
    StartCoroutine(CheckInternetConnection([self](bool connected) {
        if (auto* s = self.get()) s->OnConnection(connected);
    }));
}

void ModeSelScreen::OnConnection(bool connected) {
    checking_ = false;
    if (!connected) {
        engine::Log::Info("Internet Not Available");
        StartCoroutine(OfflineNotice());
        return;
    }
    StakeAndSearch(entryFeeNumber);
}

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
            {"checking", checking_}};
}

}  // namespace Snakes_Ladder::Scripts::Screens
