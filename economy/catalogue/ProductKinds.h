#pragma once
#include <string>
#include <vector>

#include "economy/catalogue/Product.h"

namespace Project::Scripts::Economy {

// Always available.
class FreeProduct final : public Product {
public:
    using Product::Product;
    bool IsAvailable() const override { return true; }
};

// Unlocked by watching a rewarded video, which stores a key equal to its name.
class RewardAdProduct final : public Product {
public:
    using Product::Product;
    bool IsAvailable() const override;
};

// Available as soon as any of the products it depends on is.
class DependentProduct final : public Product {
public:
    DependentProduct(std::string name, std::vector<const Product*> dependentOn);
    const std::vector<const Product*> dependentOnProducts;
    bool IsAvailable() const override;
};

}  // namespace Project::Scripts::Economy
