/*
 * Checks that log lines and events reported during start-up are still there for the first take,
 * whichever way the app is run. One route uses the in-process harness, the other calls RunApp with
 * scripted standard input and captured output. Both hand back a Takes, so the same checks serve
 * for the two of them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "tests/support/AppHarness.h"
#include "tests/support/TestFiles.h"

using nlohmann::json;
using parlor::testing::AppHarness;

namespace {
struct Takes {
    json lines, events;
};

bool HasLine(const json& lines, const std::string& prefix) {
    // Compares the start of the line only, since these lines end in values that differ from one
    // machine to another.
    for (auto& l : lines)
        if (l["text"].get<std::string>().rfind(prefix, 0) == 0) return true;
    return false;
}

bool HasEvent(const json& events, const std::string& name) {
    for (auto& e : events)
        if (e["name"] == name) return true;
    return false;
}

// The first takes of the in-process harness, the way scenario tests drive the app.
Takes FromHarness() {
    // Nothing is stepped or tapped before the takes, so they hold what start-up itself reported.
    AppHarness app;
    return {app.Ok("log.take")["lines"], app.Ok("events.take")["events"]};
}

// The first takes of `parlor --automation`, run in this process on its own stdin and stdout.
Takes FromCommandLine() {
    parlor::testing::TempDir dir;
    // The data folder and the config path both lie in a temporary folder, which keeps settings and
    // saves of the machine out of the run.
    std::string dataDir = dir.path().string(), config = (dir.path() / "none.json").string();
    std::vector<std::string> args = {"parlor", "--automation", "--data-dir", dataDir, "--config", config, "--set", "quiet=true"};
    if (const char* assets = std::getenv("PARLOR_TEST_ASSETS")) args.push_back(std::string("--set=assets_dir=\"") + assets + "\"");
    std::vector<char*> argv;
    // The pointers lead into the strings of `args`, so that vector must not change or go away
    // before RunApp returns.
    for (auto& a : args) argv.push_back(a.data());
    // One command to a line; the closing quit makes RunApp return.
    std::istringstream in(R"({"cmd":"log.take"})" "\n" R"({"cmd":"events.take"})" "\n" R"({"cmd":"quit"})" "\n");
    std::ostringstream out;
    // The standard streams belong to the whole process, so their old buffers are kept and put back
    // before `in` and `out` go away.
    auto* oldIn = std::cin.rdbuf(in.rdbuf());
    auto* oldOut = std::cout.rdbuf(out.rdbuf());
    int code = parlor::RunApp(static_cast<int>(argv.size()), argv.data());
    std::cin.rdbuf(oldIn);
    std::cout.rdbuf(oldOut);
    EXPECT_EQ(code, 0);
    // The answers come one to a line in the order of the commands: the log first, then the events.
    std::istringstream answers(out.str());
    std::string logAnswer, eventAnswer;
    std::getline(answers, logAnswer);
    std::getline(answers, eventAnswer);
    json logs = json::parse(logAnswer, nullptr, false), events = json::parse(eventAnswer, nullptr, false);
    EXPECT_TRUE(logs.value("ok", false)) << out.str();
    EXPECT_TRUE(events.value("ok", false)) << out.str();
    return {logs.value("lines", json::array()), events.value("events", json::array())};
}
}  // namespace

TEST(StartupRecords, TheFirstTakesHoldWhatStartUpReported) {
    struct Case {
        const char* how;
        std::function<Takes()> run;
    } cases[] = {{"in-process harness", FromHarness}, {"parlor --automation", FromCommandLine}};
    // The case name goes into the messages, as the same checks fail alike for either route.
    for (auto& c : cases) {
        Takes t = c.run();
        EXPECT_TRUE(HasLine(t.lines, "DeviceModel : ")) << c.how << ": " << t.lines.dump();
        EXPECT_TRUE(HasLine(t.lines, "Initializing module safely : ")) << c.how;
        EXPECT_TRUE(HasEvent(t.events, "FirstLaunch")) << c.how << ": " << t.events.dump();
        EXPECT_TRUE(HasEvent(t.events, "GameSessionTime")) << c.how;
    }
}
