#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/App.h"
#include "engine/automation/Driver.h"
#include "tests/support/TestFiles.h"

namespace parlor::testing {

// The whole app in this process, started the way a person's launch starts it,
// driven through the automation driver. Each harness owns a fresh data directory.
class AppHarness {
public:
    struct Options {
        std::string clock = "2026-12-22T10:00:00";
        unsigned long long seed = 7;
        bool offline = false;
        std::string scene;
        std::vector<std::string> settings;
        std::filesystem::path dataDir;  // empty: a fresh folder of the harness's own
    };
    AppHarness();
    explicit AppHarness(Options options);
    ~AppHarness();

    // Sends a command; fails the test when it answers ok:false.
    nlohmann::json Ok(const std::string& cmd, nlohmann::json args = nlohmann::json::object());
    // Sends a command and returns its answer as is.
    nlohmann::json Do(const std::string& cmd, nlohmann::json args = nlohmann::json::object());
    // Quits and launches again on the same data directory, `hours` later on the clock.
    void Relaunch(double hoursLater = 0);
    std::vector<std::string> Texts();
    // A first start as a person meets it: closes the welcome offer and the daily rewards it
    // promotes, and waits for the main menu.
    void PastFirstStart();
    const std::filesystem::path& dataDir() const { return dir_; }
    engine::Driver& driver() { return *driver_; }

private:
    void Launch(const std::string& clock);
    Options options_;
    TempDir tmp_;
    std::filesystem::path dir_;
    std::unique_ptr<AppSession> session_;
    std::unique_ptr<engine::Driver> driver_;
};

}  // namespace parlor::testing
