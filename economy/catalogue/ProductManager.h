#pragma once
#include <string>
#include <vector>

#include "economy/catalogue/CoinPack.h"
#include "engine/prefs/Pref.h"

namespace Project::Scripts::Economy {

// The design each game draws, stored as a product name.
inline const engine::Pref<std::string> kCurrentDice{"CurrentDice", "Dice Default"};
inline const engine::Pref<std::string> kCurrentPuck{"CurrentPuck", "S_Default_Puck"};
inline const engine::Pref<std::string> kCurrentCrickDice{"CurrentCrickDice", "Crick_Dice_Default"};
inline const engine::Pref<std::string> kCurrentCrickPuck{"CurrentCrickPuck", "C_Default_Puck"};

// The catalogue of coin-priced dice and piece designs of every game, and the current
// choice per game. The catalogue is made on first use and lives for the process.
class ProductManager {
public:
    // Every design in catalogue order: Snakes & Ladders dice, then pieces, then the cricket game's.
    static const std::vector<CoinPack*>& Catalogue();

    // nullptr when no product has that name or it is of the other kind.
    static DicePack* GetDicePack(const std::string& name);
    static PiecePack* GetPiecePack(const std::string& name);

    // Any name is stored as given (written without a flush); choosing only owned designs is the caller's duty.
    static std::string GetCurrentDice() { return kCurrentDice.Get(); }
    static void SetCurrentDice(const std::string& name) { kCurrentDice.Set(name); }
    static std::string GetCurrentPuck() { return kCurrentPuck.Get(); }
    static void SetCurrentPuck(const std::string& name) { kCurrentPuck.Set(name); }
    static std::string GetCurrentCrickDice() { return kCurrentCrickDice.Get(); }
    static void SetCurrentCrickDice(const std::string& name) { kCurrentCrickDice.Set(name); }
    static std::string GetCurrentCrickPuck() { return kCurrentCrickPuck.Get(); }
    static void SetCurrentCrickPuck(const std::string& name) { kCurrentCrickPuck.Set(name); }

    // Buys a dice or piece design with coins. A price above the balance shows the
    // low-balance notice and changes nothing. Otherwise the price leaves the balance and
    // the design becomes owned in one store commit, so a crash keeps both or neither.
    // A design already available costs nothing and nothing is written. The caller asks
    // pack.IsAvailable() afterwards for the outcome.
    static void PurchaseWithCoins(CoinPack& pack);
};

}  // namespace Project::Scripts::Economy
