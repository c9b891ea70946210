#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace parlor {

// What the command line asked for.
struct AppOptions {
    std::filesystem::path dataDir;
    std::filesystem::path configFile;
    std::optional<unsigned long long> seed;
    std::string clock;  // ISO local date-time at start
    bool offline = false;
    bool automation = false;
    bool headless = false;
    std::string scene;  // start in a named scene (development)
    long frames = -1;   // headless: stop after this many frames
    std::vector<std::string> settings;  // key=value overrides
};

// Parses argv; returns an exit code when the process should stop (help, version, bad flags).
std::optional<int> ParseOptions(int argc, char** argv, AppOptions& out);

}  // namespace parlor
