#include "games/ludo/menu/EnterPrivateCodeDialogController.h"

#include <climits>

#include "games/ludo/match/BoardFile.h"
#include "games/ludo/rooms/GameManager.h"
#include "games/ludo/menu/GameConfigrationController.h"
#include "games/ludo/rooms/OnlineRoomManager.h"
#include "shell/entity/PlayerData.h"

void EnterPrivateCodeDialogController::OnEnable() {
    if (auto* f = failurePanel.get()) f->SetActive(false);
}

void EnterPrivateCodeDialogController::JoinByRoomID() {
    if (!LudoRules::BoardReadyOrTell()) return;
    auto& gm = GameManager::Instance();
    gm.JoinedByID = true;
    gm.payoutCoins = 0;
    std::string code = codeInput ? codeInput->text() : "";
    auto* manager = OnlineRoomManager::Instance.get();
    if (!manager) return;
    engine::Ref<EnterPrivateCodeDialogController> self(this);
    manager->FindPrivateRoom(code, [self, code](const std::vector<Online::RoomListEntry>& rooms) {
        auto* me = self.get();
        if (!me) return;
        auto& gm = GameManager::Instance();
        bool found = false;
        for (auto& r : rooms) {
            if (r.name != code) continue;
            found = true;
            auto pc = r.props.find(RoomKeys::PrivateCoins);
            if (pc != r.props.end() && pc->is_number_integer()) {
                gm.payoutCoins = pc->get<int>();
                if (Project::Scripts::Entity::PlayerData::Coins() >= gm.payoutCoins)
                    if (auto* m = OnlineRoomManager::Instance.get()) m->JoinRoomByName(r.name);
            } else {
                gm.payoutCoins = INT_MAX;
            }
            if (auto* cfg = me->configuration.get()) cfg->startGame();
        }
        if (!found)
            if (auto* f = me->failurePanel.get()) f->SetActive(true);
    });
}

void EnterPrivateCodeDialogController::CloseFailure() {
    if (auto* f = failurePanel.get()) f->SetActive(false);
}

nlohmann::json EnterPrivateCodeDialogController::Describe() const {
    return {{"code", codeInput ? codeInput->text() : ""}, {"failurePanel", failurePanel && failurePanel->activeSelf()}};
}
