/*
 * Turns argv into AppOptions through CLI11, then settles the data and settings paths. The two
 * paths and the seed go through locals, because their final value depends on whether they were
 * given; the other options write straight into the result.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "engine/core/Application.h"

namespace parlor {

namespace {
// An empty variable counts as unset. With XDG_DATA_HOME unset and HOME=/home/u the data directory
// is /home/u/.local/share/parlor; without HOME it is relative to the working directory.
std::filesystem::path XdgDir(const char* var, const char* fallback) {
    if (const char* v = std::getenv(var); v && *v) return std::filesystem::path(v) / "parlor";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / fallback / "parlor";
}
}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, AppOptions& out) {
    CLI::App cli{"Parlor: casual board games behind one menu", "parlor"};
    cli.set_version_flag("--version", engine::Application::productName + " " + engine::Application::version);
    std::string dataDir, configFile;
    cli.add_option("--data-dir", dataDir, "Where preferences, logs and downloads live (default $XDG_DATA_HOME/parlor)");
    cli.add_option("--config", configFile, "Settings file (default $XDG_CONFIG_HOME/parlor/settings.json)");
    unsigned long long seed = 0;
    auto* seedOpt = cli.add_option("--seed", seed, "Seed of the shared random generator");
    cli.add_option("--clock", out.clock, "Local date and time at start, ISO form (2026-12-22T10:00:00)");
    cli.add_flag("--offline", out.offline, "Start without internet reachability");
    cli.add_flag("--automation", out.automation, "Drive the app with JSON lines on stdin/stdout (no window)");
    cli.add_flag("--headless", out.headless, "Run without a window");
    cli.add_option("--scene", out.scene, "Start in a named scene (development)");
    cli.add_option("--frames", out.frames, "Stop after this many frames");
    cli.add_option("--set", out.settings, "Override a setting: key=value (value is JSON or text)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version also arrive as exceptions; exit prints their text and returns 0, and a
        // nonzero code for bad input.
        return cli.exit(e);
    }
    // Tests whether the option was given, not its value, so --seed 0 still seeds.
    if (*seedOpt) out.seed = seed;
    out.dataDir = dataDir.empty() ? XdgDir("XDG_DATA_HOME", ".local/share") : std::filesystem::path(dataDir);
    out.configFile = configFile.empty() ? XdgDir("XDG_CONFIG_HOME", ".config") / "settings.json" : std::filesystem::path(configFile);
    return std::nullopt;
}

}  // namespace parlor
