/*
 * Sets up a coin-priced product and derives its availability from the free flag or a stored key.
 */
#include "economy/catalogue/CoinPack.h"

#include "engine/prefs/PlayerPrefs.h"

namespace Project::Scripts::Economy {

// `name` has been moved into the base by now, so the key is copied from Name().
CoinPack::CoinPack(std::string name, int32_t price, bool free) : Product(std::move(name)), coins(price), isfree(free), ppKey(Name()) {}

bool CoinPack::IsAvailable() const { return isfree || engine::PlayerPrefs::HasKey(ppKey); }

}  // namespace Project::Scripts::Economy
