#include "economy/catalogue/ProductManager.h"

#include <memory>

#include "economy/catalogue/LowBalanceNotice.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shell/entity/PlayerData.h"

namespace Project::Scripts::Economy {

namespace {

struct Entry {
    const char* name;
    bool dice;  // else a piece
    int32_t price;
};

// Catalogue order: each game's dice, then its pieces.
constexpr Entry kTable[] = {
    {"Dice Default", true, 0},          {"Dice Red", true, 500},           {"Dice Yellow", true, 600},
    {"Dice Green", true, 700},          {"Dice Pink", true, 800},          {"Dice_Crystal_Blue", true, 900},
    {"Dice_Crystal_Red", true, 1000},   {"S_Default_Puck", false, 0},      {"S_Crown_Puck", false, 500},
    {"S_Car_Puck", false, 5000},        {"S_Egypt_Puck", false, 1000},     {"S_Ship_Puck", false, 2000},
    {"S_Pen_Puck", false, 2000},        {"S_Rocket_Puck", false, 5000},    {"S_Mush_Puck", false, 500},
    {"S_Ice_Puck", false, 1000},        {"Crick_Dice_Default", true, 0},   {"Crick_Dice_Red", true, 500},
    {"Crick_Dice_Black", true, 600},    {"Crick_Dice_Green", true, 700},   {"Crick_Dice_Blue", true, 800},
    {"Crick_Dice_Cyan", true, 900},     {"Crick_Dice_Fire", true, 1000},   {"C_Default_Puck", false, 0},
    {"C_Crown_Puck", false, 500},       {"C_Egg_Puck", false, 1000},       {"C_Pearl_Puck", false, 500},
    {"C_Egypt_Puck", false, 1000},      {"C_Rocket_Puck", false, 5000},    {"C_Pen_Puck", false, 2000},
    {"C_Car_Puck", false, 5000},        {"C_Ice_Puck", false, 1000},
};

}  // namespace

const std::vector<CoinPack*>& ProductManager::Catalogue() {
    // Made once and never destroyed, like the registry the products sit in.
    static const std::vector<CoinPack*>* catalogue = [] {
        auto* all = new std::vector<CoinPack*>;
        for (const Entry& e : kTable) {
            const bool free = e.price == 0;
            if (e.dice) all->push_back(new DicePack(e.name, e.price, free));
            else all->push_back(new PiecePack(e.name, e.price, free));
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
