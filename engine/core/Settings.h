#pragma once
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Operator settings (settings.json in the config directory, overridden from the
// command line). Values are read by key with a default; unknown keys are kept.
class Settings {
public:
    static bool Load(const std::filesystem::path& file, std::string& error);
    static void Set(const std::string& key, nlohmann::json value);
    static bool Has(const std::string& key);
    static nlohmann::json Raw(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& def = "");
    static int GetInt(const std::string& key, int def = 0);
    static double GetDouble(const std::string& key, double def = 0);
    static bool GetBool(const std::string& key, bool def = false);
    static void Clear();
    static const std::filesystem::path& File();

private:
    static inline nlohmann::json values_ = nlohmann::json::object();
    static inline std::filesystem::path file_;
};

}  // namespace engine
