#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace parlor::cluster {

struct HostPort {
    std::string host;
    std::uint16_t port = 0;
};

// "HOST:PORT" (a port from 1 to 65535); nothing for anything else.
std::optional<HostPort> ParseHostPort(const std::string& text);
// "redis://HOST:PORT" or "redis://HOST" (port 6379). A password never goes in the address,
// where process listings show it: it comes from PARLOR_REDIS_PASSWORD or the settings file.
std::optional<HostPort> ParseRedisUrl(const std::string& text, std::string& error);

// The room server's cluster settings from the operator's settings file
// ($XDG_CONFIG_HOME/parlor/settings.json): "cluster", "cluster_password" and "cluster_key".
struct ClusterSettings {
    std::string cluster;
    std::string password;
    std::string key;  // signs the seat claims servers hand each other's clients
};
// A missing file gives empty settings; an unreadable or malformed one is an error.
bool LoadClusterSettings(const std::filesystem::path& file, ClusterSettings& out, std::string& error);
std::filesystem::path DefaultSettingsFile();

}  // namespace parlor::cluster
