#include "games/ludo/menu/GameConfigrationController.h"

#include "economy/catalogue/LowBalanceNotice.h"
#include "games/ludo/match/BoardFile.h"
#include "games/ludo/rooms/GameManager.h"
#include "games/ludo/rooms/OnlineRoomManager.h"
#include "shell/base/DialogBox.h"
#include "shell/base/Utility.h"
#include "shell/entity/PlayerData.h"
#include "shell/screens/BaseScreenManager.h"

void GameConfigrationController::OnEnable() {
    currentBidIndex = 0;
    UpdateBid(true);
    if (auto* t = modeToggles[0].get()) t->SetIsOn(true);
    auto& gm = GameManager::Instance();
    gm.mode = MyGameMode::Classic;
    const char* title = gm.type == MyGameType::Private ? "Private Room" : gm.type == MyGameType::FourPlayer ? "Four Players" : "Two Players";
    if (auto* t = titleText.get()) t->text = title;
    if (auto* s = joinByCodeSection.get()) s->SetActive(gm.type == MyGameType::Private);
    if (auto* m = OnlineRoomManager::Instance.get()) m->SetMyPlayerProperties();
}

void GameConfigrationController::ChangeGameMode(bool isActive, int mode) {
    if (isActive && mode >= 0 && mode <= 2) GameManager::Instance().mode = static_cast<MyGameMode>(mode);
}

void GameConfigrationController::UpdateBid(bool changeBidInGM) {
    auto i = static_cast<std::size_t>(currentBidIndex);
    if (auto* t = bidText.get()) t->text = StaticStrings::bidValuesStrings[i];
    if (changeBidInGM) GameManager::Instance().payoutCoins = StaticStrings::bidValues[i];
    if (auto* t = rewardText.get()) t->text = MatchRules::RewardText(StaticStrings::bidValues[i]);
    if (auto* b = decreaseBidButton.get()) b->interactable = currentBidIndex != 0;
    if (auto* b = increaseBidButton.get()) b->interactable = currentBidIndex != static_cast<int>(StaticStrings::bidValues.size()) - 1;
}

void GameConfigrationController::IncreaseBid() {
    currentBidIndex = MatchRules::StepBid(currentBidIndex, 1);
    UpdateBid(true);
}

void GameConfigrationController::DecreaseBid() {
    currentBidIndex = MatchRules::StepBid(currentBidIndex, -1);
    UpdateBid(true);
}

void GameConfigrationController::startGame() {
    auto& gm = GameManager::Instance();
    if (!LudoRules::BoardReadyOrTell()) return;  // before any stake or search: the match could not be drawn
    if (!Project::Scripts::Base::Utility::IsInternetConnected()) {
        auto* sm = Project::Scripts::Screens::BaseScreenManager::Instance.get();
        if (auto* box = sm ? sm->dialogBox.get() : nullptr) box->ShowDialogBox("Internet", "Please check your internet connection", "Okay", nullptr);
        return;
    }
    if (Project::Scripts::Entity::PlayerData::Coins() < gm.payoutCoins) {
        Project::Scripts::Economy::ShowLowBalanceNotice();
        return;
    }
    auto* manager = OnlineRoomManager::Instance.get();
    auto showPanel = [this] {
        if (auto* p = matchmakingPanel.get()) p->SetActive(true);
    };
    if (gm.type == MyGameType::Private) {
        if (gm.JoinedByID) {
            showPanel();
            return;
        }
        showPanel();  // first, so the view exists when the room's code arrives
        if (manager) manager->CreatePrivateRoom();
        return;
    }
    showPanel();
    if (manager) manager->JoinRoomAndStartGame();
}

void GameConfigrationController::ShowEnterCode() {
    if (auto* d = codeDialog.get()) d->SetActive(true);
}

nlohmann::json GameConfigrationController::Describe() const {
    return {{"currentBidIndex", currentBidIndex}, {"title", titleText ? titleText->text : ""}, {"bid", bidText ? bidText->text : ""},
            {"reward", rewardText ? rewardText->text : ""}, {"playButton", playButtonText ? playButtonText->text : ""}};
}
