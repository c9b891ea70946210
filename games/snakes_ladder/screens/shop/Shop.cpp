#include "games/snakes_ladder/screens/shop/Shop.h"

#include "framework/analytics/VQAnalytics.h"
#include "games/snakes_ladder/screens/MainMenu.h"
#include "games/snakes_ladder/screens/ScreenHelpers.h"
#include "shell/entity/PlayerData.h"

namespace Snakes_Ladder::Scripts::Screens {

using Project::Scripts::Entity::PlayerData;
using VQX::Analytics::VQAnalytics;

void Shop::Start() {
    engine::Ref<Shop> self(this);
    coinsListener_ = PlayerData::OnCoinsUpdate.AddListener([self] {
        if (auto* s = self.get()) s->RefreshCoins();
    });
}

void Shop::OnDestroy() { PlayerData::OnCoinsUpdate.RemoveListener(coinsListener_); }

engine::Routine Shop::EnterAsync(VQScreen*) {
    VQAnalytics::ScreenView("Snake&Ladder", "Shop");
    RefreshCoins();
    OnSelectedDice();
    co_return;
}

void Shop::OnBack() {
    if (auto* sm = ScreenManager::Instance.get()) sm->Show<MainMenu>();
}

void Shop::OnSelectedDice() {
    VQAnalytics::OnShop("Snake&Ladder", "DiceSection");
    SelectTab(true);
}

void Shop::OnSelectedPuck() {
    VQAnalytics::OnShop("Snake&Ladder", "PuckSection");
    SelectTab(false);
}

void Shop::SelectTab(bool dice) {
    // Showing a page refreshes its panels as they are enabled.
    SetActive(dice ? puckContent : diceContent, false);
    SetActive(dice ? diceContent : puckContent, true);
    if (auto* h = diceHolder.get()) h->color = dice ? activeHolder : deActiveHolder;
    if (auto* h = puckHolder.get()) h->color = dice ? deActiveHolder : activeHolder;
}

void Shop::SetRoles() {
    for (auto& p : dicePanels)
        if (auto* panel = p.get()) panel->AssignRoleToEntity();
}

void Shop::SetPuckRoles() {
    for (auto& p : puckPanels)
        if (auto* panel = p.get()) panel->AssignRoleToEntity();
}

void Shop::RefreshCoins() { Screens::RefreshCoins(coinsText); }

nlohmann::json Shop::Describe() const {
    const bool dice = diceContent && diceContent->activeSelf();
    const bool puck = puckContent && puckContent->activeSelf();
    return {{"tab", dice ? "dice" : puck ? "puck" : ""}, {"coinsText", coinsText ? coinsText->text : ""}};
}

}  // namespace Snakes_Ladder::Scripts::Screens
