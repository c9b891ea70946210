/*
 * Common behaviour of the shop's design panels: the subclass supplies the product and its tab,
 * DesignShop decides the role, and the caption, coin and look follow from it. A purchase ends by
 * refreshing the whole tab.
 */
#include "games/snakes_ladder/screens/shop/DesignPanel.h"

#include "engine/log/Log.h"
#include "games/snakes_ladder/screens/ScreenHelpers.h"
#include "games/snakes_ladder/screens/shop/Shop.h"

namespace Snakes_Ladder::Scripts::Screens {

using Project::Scripts::Economy::DesignShop;

void DesignPanel::AssignRoleToEntity() {
    auto* pack = Pack();
    if (!pack) {
        // AssignRoleToEntity runs each time the panel is enabled, so the flag limits this error to
        // one per panel.
        if (!warned_) engine::Log::Error("Shop panel names no design of the catalogue : " + name());
        warned_ = true;
        return;
    }
    const auto role = DesignShop::RoleOf(*pack, Tab());
    SetText(btnText, DesignShop::Caption(role, *pack));
    // The coin belongs to a price, so it appears only while the design is not owned.
    SetActive(coinImage, role == Project::Scripts::Economy::PanelRole::NotOwned);
    ApplyRole(role);
}

void DesignPanel::Buy() {
    auto* pack = Pack();
    if (!pack) return;
    Click();
    engine::Ref<DesignPanel> self(this);
    DesignShop::BuyOrEquip(*pack, Tab(), [self] {
        // The panel may be gone by the time the shop reports back.
        if (auto* p = self.get()) {
            if (auto* s = p->shop.get()) s->RefreshCoins();
            p->RefreshTab();
        }
    });
}

nlohmann::json DesignPanel::Describe() const {
    auto* pack = Pack();
    const auto& scale = rect().localScale;
    return {{"name", name()},
            {"caption", btnText ? btnText->text : ""},
            {"coinShown", coinImage && coinImage->activeSelf()},
            {"role", pack ? DesignShop::RoleName(DesignShop::RoleOf(*pack, Tab())) : "unknown"},
            {"price", pack ? pack->coins : 0},
            {"scale", scale.x}};
}

}  // namespace Snakes_Ladder::Scripts::Screens
