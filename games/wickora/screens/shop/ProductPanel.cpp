/*
 * Lets a shop panel show and sell the design its object is named after. The base class does the
 * captioning and buying, and the dice and piece panels supply the product, the tab and the way to
 * refresh that tab. A purchase or equip goes through DesignShop, whose callback updates the coin
 * display and then the roles.
 */
#include "games/wickora/screens/shop/ProductPanel.h"

#include "economy/catalogue/ProductManager.h"
#include "engine/log/Log.h"
#include "games/wickora/screens/ScreenHelpers.h"
#include "games/wickora/screens/shop/Shop.h"

namespace Project::Games::Wickora::Scripts {

namespace Economy = Project::Scripts::Economy;
namespace W = ::Wickora::Scripts;

void ProductPanel::AssignRoleToEntity() {
    auto* pack = Product();
    if (!pack) {
        engine::Log::Error("Shop panel names no design of the catalogue : " + name());
        return;
    }
    const auto role = Economy::DesignShop::RoleOf(*pack, Tab());
    W::Screens::SetText(btnText, Economy::DesignShop::Caption(role, *pack));
    // The coin belongs to a price, so it shows only for a design not yet owned.
    W::Screens::SetActive(coinImage, role == Economy::PanelRole::NotOwned);
}

void ProductPanel::Buy() {
    auto* pack = Product();
    if (!pack) return;
    W::Screens::Click();
    // The callback holds a reference and checks it, since the panel may be gone by the time it
    // runs.
    engine::Ref<ProductPanel> self(this);
    Economy::DesignShop::BuyOrEquip(*pack, Tab(), [self] {
        if (auto* p = self.get()) {
            if (auto* s = p->shop.get()) s->RefreshCoins();
            p->RefreshTab();
        }
    });
}

nlohmann::json ProductPanel::Describe() const {
    auto* pack = Product();
    return {{"name", name()},
            {"caption", btnText ? btnText->text : ""},
            {"coinShown", W::Screens::Shown(coinImage)},
            {"role", pack ? Economy::DesignShop::RoleName(Economy::DesignShop::RoleOf(*pack, Tab())) : "unknown"},
            {"price", pack ? pack->coins : 0}};
}

Economy::CoinPack* DicePanel::Product() const {
    // The lookup goes by object name, so renaming the object changes the product. A null result is
    // not kept and is looked up again next time.
    if (!_product) _product = Economy::ProductManager::GetDicePack(name());
    return _product;
}

Economy::DesignTab DicePanel::Tab() const { return {"Wickora", "dice", Economy::kCurrentCrickDice}; }

void DicePanel::RefreshTab() {
    // Equipping one design can change another's caption, so the whole tab is refreshed; a panel
    // without a shop updates only itself.
    if (auto* s = shop.get()) s->SetRoles();
    else AssignRoleToEntity();
}

Economy::CoinPack* PiecePanel::Product() const {
    if (!_product) _product = Economy::ProductManager::GetPiecePack(name());
    return _product;
}

Economy::DesignTab PiecePanel::Tab() const { return {"Wickora", "puck", Economy::kCurrentCrickPuck}; }

void PiecePanel::RefreshTab() {
    if (auto* s = shop.get()) s->SetPuckRoles();
    else AssignRoleToEntity();
}

}  // namespace Project::Games::Wickora::Scripts
