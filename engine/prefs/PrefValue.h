#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// One stored preference: a 32-bit integer, a float or a text.
using PrefValue = std::variant<int32_t, float, std::string>;
using PrefMap = std::map<std::string, PrefValue>;
// Writes not yet committed: a value to store, or nullopt to delete the key.
using PrefOps = std::map<std::string, std::optional<PrefValue>>;

}  // namespace engine
