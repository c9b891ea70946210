#include "engine/core/Settings.h"

#include <fstream>
#include "engine/core/ProcessReset.h"

namespace engine {

bool Settings::Load(const std::filesystem::path& file, std::string& error) {
    file_ = file;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return true;  // no file: every default holds
    std::ifstream in(file);
    if (!in) {
        error = "cannot read settings file " + file.string();
        return false;
    }
    auto doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "settings file " + file.string() + " is not a JSON object";
        return false;
    }
    for (auto& [k, v] : doc.items())
        if (!values_.contains(k)) values_[k] = v;  // command-line values set earlier win
    return true;
}

void Settings::Set(const std::string& key, nlohmann::json value) { values_[key] = std::move(value); }
bool Settings::Has(const std::string& key) { return values_.contains(key) && !values_[key].is_null(); }
nlohmann::json Settings::Raw(const std::string& key) { return values_.contains(key) ? values_[key] : nlohmann::json(); }

std::string Settings::GetString(const std::string& key, const std::string& def) {
    auto v = Raw(key);
    return v.is_string() ? v.get<std::string>() : def;
}
int Settings::GetInt(const std::string& key, int def) {
    auto v = Raw(key);
    return v.is_number() ? v.get<int>() : def;
}
double Settings::GetDouble(const std::string& key, double def) {
    auto v = Raw(key);
    return v.is_number() ? v.get<double>() : def;
}
bool Settings::GetBool(const std::string& key, bool def) {
    auto v = Raw(key);
    return v.is_boolean() ? v.get<bool>() : def;
}
void Settings::Clear() {
    values_ = nlohmann::json::object();
    file_.clear();
}
const std::filesystem::path& Settings::File() { return file_; }

}  // namespace engine

PARLOR_PROCESS_RESET("settings", Stores, engine::Settings::Clear())
