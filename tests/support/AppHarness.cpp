#include "tests/support/AppHarness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "engine/time/Clock.h"
#include "tests/support/TestFiles.h"

namespace parlor::testing {

AppHarness::AppHarness() : AppHarness(Options{}) {}

AppHarness::AppHarness(Options options) : options_(std::move(options)) {
    dir_ = options_.dataDir.empty() ? tmp_.path() : options_.dataDir;
    Launch(options_.clock);
}

AppHarness::~AppHarness() {
    driver_.reset();
    if (session_) session_->Shutdown();
}

void AppHarness::Launch(const std::string& clock) {
    AppOptions o;
    o.dataDir = dir_;
    // The harness writes no such file into its temporary directory, so settings come only from the
    // options here.
    o.configFile = dir_ / "no-settings.json";
    o.seed = options_.seed;
    o.clock = clock;
    o.offline = options_.offline;
    o.automation = true;
    o.scene = options_.scene;
    o.settings = options_.settings;
    o.settings.push_back("quiet=true");
    // An assets_dir given by the test wins over the environment variable; rfind with position 0 is
    // a plain "starts with" check.
    const bool ownAssets = std::any_of(o.settings.begin(), o.settings.end(), [](const std::string& s) { return s.rfind("assets_dir=", 0) == 0; });
    if (const char* assets = std::getenv("PARLOR_TEST_ASSETS"); assets && !ownAssets)
        o.settings.push_back(std::string("assets_dir=\"") + assets + "\"");
    // The driver's recorders are attached before start-up, as in `parlor --automation`.
    driver_ = std::make_unique<engine::Driver>();
    session_ = std::make_unique<AppSession>();
    std::string error;
    // ASSERT_TRUE returns from the function it stands in, so it needs a void function and could
    // not be used directly in the constructor.
    ASSERT_TRUE(session_->Start(o, error)) << error;
}

void AppHarness::Relaunch(double hoursLater) {
    // Hours are added to the time the running clock has reached, not to the clock option of the
    // first launch.
    auto next = engine::Clock::Now().AddHours(hoursLater).ToIso();
    driver_.reset();
    session_->Shutdown();
    Launch(next);
}

nlohmann::json AppHarness::Do(const std::string& cmd, nlohmann::json args) { return driver_->Do(cmd, std::move(args)); }

nlohmann::json AppHarness::Ok(const std::string& cmd, nlohmann::json args) {
    // Taken before args is moved into the driver, so the failure message can still show it.
    std::string shown = args.dump();
    nlohmann::json out = driver_->Do(cmd, std::move(args));
    EXPECT_TRUE(out.value("ok", false)) << cmd << " " << shown << " -> " << out.dump();
    return out;
}

std::vector<std::string> AppHarness::Texts() {
    std::vector<std::string> out;
    nlohmann::json answer = Ok("texts");
    for (auto& t : answer["texts"]) out.push_back(t.get<std::string>());
    return out;
}

void AppHarness::PastFirstStart() {
    Ok("step", {{"frames", 2}});
    Ok("tap", {{"target", "BaseScreenManager.OnWelcomeOfferClose"}});
    Ok("wait", {{"for", {{"screen", "Base:DailyRewards"}}}, {"timeout", 3}});
    Ok("back");
    Ok("wait", {{"for", {{"screen", "Base:BaseMenu"}}}, {"timeout", 3}});
}

}  // namespace parlor::testing
