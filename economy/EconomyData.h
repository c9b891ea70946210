#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Project::Scripts::Economy {

// Reads a build-data file of the economy: `<assets_dir>/economy/<name>`. Nullopt, with
// the reason in the log, when it is missing or is not JSON.
std::optional<nlohmann::json> ReadEconomyData(const std::string& name);

}  // namespace Project::Scripts::Economy
