/*
 * Turns a file name into parsed JSON, with one early exit for a file that will not open and one
 * for text that will not parse.
 */
#include "economy/EconomyData.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Settings.h"
#include "engine/log/Log.h"

namespace Project::Scripts::Economy {

std::optional<nlohmann::json> ReadEconomyData(const std::string& name) {
    std::string dir = engine::Settings::GetString("assets_dir");
    std::filesystem::path file = std::filesystem::path(dir.empty() ? "assets" : dir) / "economy" / name;
    std::ifstream in(file);
    if (!in) {
        engine::Log::Error("Missing build data: " + file.string());
        return std::nullopt;
    }
    // The false turns exceptions off, so bad text comes back as a discarded value to test for.
    auto j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) {
        engine::Log::Error("Build data is not JSON: " + file.string());
        return std::nullopt;
    }
    return j;
}

}  // namespace Project::Scripts::Economy
