/*
 * Keeps the process-wide map from name to product that lookups and the count read. Constructing a
 * product enters it and destroying it takes it out; the map does not own the products.
 */
#include "economy/catalogue/Product.h"

#include <map>
#include <stdexcept>

namespace Project::Scripts::Economy {

namespace {
std::map<std::string, Product*>& Registry() {
    // Never destroyed: products outliving static teardown still find it when they leave.
    static auto* registry = new std::map<std::string, Product*>;
    return *registry;
}
}  // namespace

Product::Product(std::string name) : name_(std::move(name)) {
    if (name_.empty()) throw std::invalid_argument("a product needs a name");
    // emplace leaves an existing entry alone, so the first holder of a name keeps it when a second
    // one throws.
    if (!Registry().emplace(name_, this).second) throw std::invalid_argument("a product named \"" + name_ + "\" is already registered");
}

Product::~Product() {
    auto it = Registry().find(name_);
    // Erases only an entry that points to this very object.
    if (it != Registry().end() && it->second == this) Registry().erase(it);
}

Product* Product::Find(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

int Product::Count() { return static_cast<int>(Registry().size()); }

}  // namespace Project::Scripts::Economy
