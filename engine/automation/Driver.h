#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// The automation protocol: one JSON request in, one JSON answer out. Time moves
// only on step / advance / wait, in fixed frames. Used over stdio by
// `parlor --automation` and in process by the scenario tests.
class Driver {
public:
    Driver();
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Never throws; a bad request gets {"ok":false,"error":...}.
    nlohmann::json Handle(const nlohmann::json& request);
    std::string HandleLine(const std::string& line);
    bool quitRequested() const { return quit_; }

    // Conveniences for tests (same code paths as the commands).
    nlohmann::json Do(const std::string& cmd, nlohmann::json args = nlohmann::json::object());
    void Step(int frames = 1);
    void Advance(double seconds);

private:
    nlohmann::json Dispatch(const std::string& cmd, const nlohmann::json& req);
    nlohmann::json Wait(const nlohmann::json& req);
    nlohmann::json Tap(const nlohmann::json& req);
    nlohmann::json Type(const nlohmann::json& req);
    nlohmann::json Select(const nlohmann::json& req);
    nlohmann::json Find(const nlohmann::json& req);
    nlohmann::json Texts();
    nlohmann::json Contrast();
    nlohmann::json Tree(const nlohmann::json& req);
    nlohmann::json State(const nlohmann::json& req);
    nlohmann::json Prefs(const std::string& cmd, const nlohmann::json& req);
    nlohmann::json Screens();
    nlohmann::json Answer(nlohmann::json body) const;

    struct LogEntry {
        std::string level, text;
    };
    std::vector<LogEntry> logs_;
    std::vector<nlohmann::json> events_;
    int logSub_ = 0;
    bool quit_ = false;
};

// The error an automation command reports.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace engine
