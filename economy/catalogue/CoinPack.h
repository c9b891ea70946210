#pragma once
#include <cstdint>
#include <string>

#include "economy/catalogue/Product.h"

namespace Project::Scripts::Economy {

// A design sold for coins (or given away). Owning it is the presence of the key
// `ppKey` in the preference store; the stored value is never read.
class CoinPack : public Product {
public:
    CoinPack(std::string name, int32_t price, bool free);

    const int32_t coins;      // the price
    const bool isfree;
    const std::string ppKey;  // the product's name

    bool IsAvailable() const override;
};

// A dice design.
class DicePack final : public CoinPack {
public:
    using CoinPack::CoinPack;
};

// A piece (token) design.
class PiecePack final : public CoinPack {
public:
    using CoinPack::CoinPack;
};

}  // namespace Project::Scripts::Economy
