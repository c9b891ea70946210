#include "games/wickora/screens/shop/Shop.h"

#include "framework/analytics/VQAnalytics.h"
#include "games/wickora/screens/ScreenHelpers.h"

namespace Project::Games::Wickora::Scripts {

namespace W = ::Wickora::Scripts;
using VQX::Analytics::VQAnalytics;

void Shop::Start() {
    coins_.label = coinsText;
    coins_.Subscribe();
}

void Shop::OnDestroy() { coins_.Unsubscribe(); }

engine::Routine Shop::EnterAsync(VQScreen*) {
    VQAnalytics::ScreenView("Wickora", "Shop");
    RefreshCoins();
    OnSelectedDice();
    co_return;
}

void Shop::OnBack() { W::Screens::ShowScreen("MainMenu"); }

void Shop::OnSelectedDice() {
    VQAnalytics::OnShop("Wickora", "DiceSection");
    SelectTab(true);
}

void Shop::OnSelectedPuck() {
    VQAnalytics::OnShop("Wickora", "PuckSection");
    SelectTab(false);
}

void Shop::SelectTab(bool dice) {
    // Showing a page refreshes its panels as they are enabled.
    W::Screens::SetActive(dice ? puckContent : diceContent, false);
    W::Screens::SetActive(dice ? diceContent : puckContent, true);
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

void Shop::RefreshCoins() { W::Screens::RefreshCoins(coinsText); }

nlohmann::json Shop::Describe() const {
    const bool dice = W::Screens::Shown(diceContent);
    const bool puck = W::Screens::Shown(puckContent);
    return {{"tab", dice ? "dice" : puck ? "puck" : ""}, {"coinsText", coinsText ? coinsText->text : ""}};
}

}  // namespace Project::Games::Wickora::Scripts
