#include "engine/core/Settings.h"

#include <fstream>
#include <mutex>
#include <set>

#include "engine/process/ProcessReset.h"
#include "engine/log/Log.h"

namespace engine {
namespace {
std::mutex warnedMutex;
std::set<std::string> warned;  // keys already reported, so a value read every frame is reported once

// A value of the wrong type falls back to the default, which the operator should hear about.
void WrongType(const std::string& key, const nlohmann::json& v, const char* expected) {
    if (v.is_null()) return;  // absent: the default is simply the value
    std::lock_guard<std::mutex> lock(warnedMutex);
    if (!warned.insert(key).second) return;
    Log::Warning("Setting '" + key + "' is " + v.type_name() + ", expected " + expected + "; the default is used");
}
}  // namespace

bool Settings::Load(const std::filesystem::path& file, std::string& error) {
    file_ = file;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return true;  // no file: every default holds
    std::ifstream in(file);
    if (!in) {
        error = "cannot read settings file " + file.string();
        return false;
    }
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        error = "settings file " + file.string() + " is not valid JSON: " + e.what();
        return false;
    }
    if (!doc.is_object()) {
        error = "settings file " + file.string() + " is not a JSON object";
        return false;
    }
    for (auto& [k, v] : doc.items())
        if (!values_.contains(k)) values_[k] = v;  // command-line values set earlier win
    return true;
}

void Settings::Set(const std::string& key, nlohmann::json value) { values_[key] = std::move(value); }
// The contains test comes first because operator[] would insert a missing key. A null value counts
// as not set.
bool Settings::Has(const std::string& key) { return values_.contains(key) && !values_[key].is_null(); }
nlohmann::json Settings::Raw(const std::string& key) { return values_.contains(key) ? values_[key] : nlohmann::json(); }

std::string Settings::GetString(const std::string& key, const std::string& def) {
    auto v = Raw(key);
    if (v.is_string()) return v.get<std::string>();
    WrongType(key, v, "a string");
    return def;
}
int Settings::GetInt(const std::string& key, int def) {
    auto v = Raw(key);
    if (v.is_number()) return v.get<int>();
    WrongType(key, v, "a number");
    return def;
}
double Settings::GetDouble(const std::string& key, double def) {
    auto v = Raw(key);
    if (v.is_number()) return v.get<double>();
    WrongType(key, v, "a number");
    return def;
}
bool Settings::GetBool(const std::string& key, bool def) {
    auto v = Raw(key);
    if (v.is_boolean()) return v.get<bool>();
    WrongType(key, v, "true or false");
    return def;
}
void Settings::Clear() {
    {
        std::lock_guard<std::mutex> lock(warnedMutex);
        warned.clear();
    }
    values_ = nlohmann::json::object();
    file_.clear();
}
const std::filesystem::path& Settings::File() { return file_; }

}  // namespace engine

PARLOR_PROCESS_RESET("settings", Stores, engine::Settings::Clear())
