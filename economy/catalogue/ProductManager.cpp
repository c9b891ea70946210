#include "economy/catalogue/ProductManager.h"

#include <memory>

#include "economy/catalogue/Designs.h"
#include "economy/catalogue/LowBalanceNotice.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shell/entity/PlayerData.h"

namespace Project::Scripts::Economy {

const std::vector<CoinPack*>& ProductManager::Catalogue() {
    // Made once and never destroyed, like the registry the products sit in.
    static const std::vector<CoinPack*>* catalogue = [] {
        auto* all = new std::vector<CoinPack*>;
        for (const Design& d : Designs()) {
            const bool free = d.price == 0;
            if (d.kind == DesignKind::Dice) all->push_back(new DicePack(d.name, d.price, free));
            else all->push_back(new PiecePack(d.name, d.price, free));
        }
        return all;
    }();
    return *catalogue;
}

DicePack* ProductManager::GetDicePack(const std::string& name) {
    Catalogue();
    return Product::Get<DicePack>(name);
}

PiecePack* ProductManager::GetPiecePack(const std::string& name) {
    Catalogue();
    return Product::Get<PiecePack>(name);
}

void ProductManager::PurchaseWithCoins(CoinPack& pack) {
    using Entity::PlayerData;
    // Charging again for a design the player already has would only take their coins.
    if (pack.IsAvailable()) {
        engine::Log::Info("Purchase skipped, already owned : " + pack.Name());
        return;
    }
    const int32_t balance = PlayerData::Coins();
    if (balance < pack.coins) {
        ShowLowBalanceNotice();
        return;
    }
    // One commit for both writes: the record first, so balance listeners (run inside
    // SetCoins) already see the design owned.
    engine::PlayerPrefs::Group purchase;
    engine::PlayerPrefs::SetInt(pack.ppKey, 1);
    PlayerData::SetCoins(balance - pack.coins);
}

}  // namespace Project::Scripts::Economy
