#include "server/cluster/ClusterConfig.h"

#include <charconv>
#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

namespace parlor::cluster {

std::optional<HostPort> ParseHostPort(const std::string& text) {
    // Splitting at the last colon lets the host hold colons: "::1:6379" gives host "::1" and port
    // 6379.
    auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size()) return std::nullopt;
    unsigned value = 0;
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data() + colon + 1, last, value);
    if (ec != std::errc() || ptr != last || value == 0 || value > 65535) return std::nullopt;
    return HostPort{text.substr(0, colon), static_cast<std::uint16_t>(value)};
}

std::optional<HostPort> ParseRedisUrl(const std::string& text, std::string& error) {
    const std::string scheme = "redis://";
    if (text.rfind(scheme, 0) != 0) {
        error = "expected redis://HOST:PORT, got " + text;
        return std::nullopt;
    }
    std::string rest = text.substr(scheme.size());
    while (!rest.empty() && rest.back() == '/') rest.pop_back();
    if (rest.find('@') != std::string::npos) {
        error = "put the Redis password in PARLOR_REDIS_PASSWORD or the settings file, not in the address";
        return std::nullopt;
    }
    if (rest.find(':') == std::string::npos) rest += ":6379";
    auto hp = ParseHostPort(rest);
    if (!hp) error = "expected redis://HOST:PORT, got " + text;
    return hp;
}

bool LoadClusterSettings(const std::filesystem::path& file, ClusterSettings& out, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return true;
    std::ifstream in(file);
    auto j = nlohmann::json::parse(in, nullptr, false);
    if (!in.good() && !in.eof()) {
        error = "cannot read " + file.string();
        return false;
    }
    if (!j.is_object()) {
        error = file.string() + " is not a JSON object";
        return false;
    }
    if (auto it = j.find("cluster"); it != j.end() && it->is_string()) out.cluster = it->get<std::string>();
    if (auto it = j.find("cluster_password"); it != j.end() && it->is_string()) out.password = it->get<std::string>();
    if (auto it = j.find("cluster_key"); it != j.end() && it->is_string()) out.key = it->get<std::string>();
    return true;
}

std::filesystem::path DefaultSettingsFile() {
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) return std::filesystem::path(x) / "parlor" / "settings.json";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".config" / "parlor" / "settings.json";
}

}  // namespace parlor::cluster
