/*
 * Decides what a shop panel shows for a design and what its button does. RoleOf weighs the tab's
 * stored choice against the pack's availability, and Caption and RoleName turn that role into
 * text. BuyOrEquip checks availability, then balance, then asks the player; the purchase runs in
 * the dialog's callback, so its success reaches the caller only through `changed`.
 */
#include "economy/catalogue/DesignShop.h"

#include "economy/catalogue/LowBalanceNotice.h"
#include "economy/catalogue/ProductManager.h"
#include "framework/analytics/VQAnalytics.h"
#include "shell/base/DialogBox.h"
#include "shell/entity/PlayerData.h"

namespace Project::Scripts::Economy {

using VQX::Analytics::VQAnalytics;

PanelRole DesignShop::RoleOf(const CoinPack& pack, const DesignTab& tab) {
    if (tab.current.Get() == pack.Name()) return PanelRole::Equipped;
    return pack.IsAvailable() ? PanelRole::Owned : PanelRole::NotOwned;
}

std::string DesignShop::Caption(PanelRole role, const CoinPack& pack) {
    switch (role) {
        case PanelRole::Equipped: return "Equipped";
        case PanelRole::Owned: return "Equip";
        // Leaves the switch for the price below, so an unowned "Dice Red" is captioned "500".
        case PanelRole::NotOwned: break;
    }
    return std::to_string(pack.coins);
}

const char* DesignShop::RoleName(PanelRole role) {
    switch (role) {
        case PanelRole::Equipped: return "equipped";
        case PanelRole::Owned: return "owned";
        case PanelRole::NotOwned: break;
    }
    return "notOwned";
}

void DesignShop::BuyOrEquip(CoinPack& pack, const DesignTab& tab, std::function<void()> changed) {
    // Holds its own copy of `changed`, which may be empty and may be needed after this function
    // has returned.
    auto notify = [changed] {
        if (changed) changed();
    };
    if (pack.IsAvailable()) {
        tab.current.Set(pack.Name());
        notify();
        return;
    }
    if (Entity::PlayerData::Coins() < pack.coins) {
        ShowLowBalanceNotice();
        return;
    }
    auto* box = Base::Dialog::DialogBox_.get();
    if (!box) return;
    const std::string question = "Do you want to buy this " + tab.kind + " for " + std::to_string(pack.coins) + " coins?";
    // Catalogue products live for the whole process, so the pointer stays good until the answer.
    CoinPack* bought = &pack;
    // `tab` is captured by value because the caller's object may be gone when the answer comes.
    box->ShowDialogBox("Purchase", question, "Yes", "No", [bought, tab, notify](const std::string& answer) {
        if (answer != "Yes") return;
        VQAnalytics::OnPurchaseStarted(tab.game, bought->Name());
        ProductManager::PurchaseWithCoins(*bought);
        // PurchaseWithCoins returns nothing and checks the balance again, so ownership is what
        // tells whether the purchase went through.
        if (!bought->IsAvailable()) {
            VQAnalytics::OnPurchaseFailed(tab.game, bought->Name());
            return;
        }
        VQAnalytics::OnPurchaseFinished(tab.game, bought->Name());
        tab.current.Set(bought->Name());
        notify();
    });
}

}  // namespace Project::Scripts::Economy
