#pragma once
#include <functional>
#include <string>

#include "economy/catalogue/CoinPack.h"
#include "engine/prefs/Pref.h"

namespace Project::Scripts::Economy {

// One tab of a game's design shop: the game's name in analytics, the word the purchase
// question uses for the design ("dice", "puck") and where the tab's current choice is kept.
struct DesignTab {
    std::string game;
    std::string kind;
    engine::Pref<std::string> current;
};

// What a shop panel shows for its design.
enum class PanelRole { NotOwned, Owned, Equipped };

// The shop panel's rules, shared by every game's shop.
class DesignShop {
public:
    // Equipped when the tab's current choice names the pack (even one not owned), else owned or not.
    static PanelRole RoleOf(const CoinPack& pack, const DesignTab& tab);
    // "Equipped", "Equip", or the price as a plain number.
    static std::string Caption(PanelRole role, const CoinPack& pack);
    static const char* RoleName(PanelRole role);

    // A panel's button. An available design is equipped at once. A price above the balance
    // gets the low-balance notice. Otherwise the player is asked, and "Yes" buys the design
    // and equips it. `changed` runs whenever the tab's panels and balance need a refresh.
    static void BuyOrEquip(CoinPack& pack, const DesignTab& tab, std::function<void()> changed);
};

}  // namespace Project::Scripts::Economy
