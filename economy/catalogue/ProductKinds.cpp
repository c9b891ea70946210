/*
 * Answers availability for products unlocked by a stored key and for products that follow others.
 */
#include "economy/catalogue/ProductKinds.h"

#include "engine/prefs/PlayerPrefs.h"

namespace Project::Scripts::Economy {

bool RewardAdProduct::IsAvailable() const { return engine::PlayerPrefs::HasKey(Name()); }

DependentProduct::DependentProduct(std::string name, std::vector<const Product*> dependentOn)
    : Product(std::move(name)), dependentOnProducts(std::move(dependentOn)) {}

bool DependentProduct::IsAvailable() const {
    // Null entries are skipped, and an empty list means unavailable. The pointers are not owned,
    // so the products must outlive this one.
    for (const Product* p : dependentOnProducts)
        if (p && p->IsAvailable()) return true;
    return false;
}

}  // namespace Project::Scripts::Economy
