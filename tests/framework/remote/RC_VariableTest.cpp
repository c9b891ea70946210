/*
 * Checks how RC_Variable values and config listeners follow a RemoteConfig fetch. FetchWith gives
 * a module its built-in defaults as the configuration and fetches within the call, after which
 * RemoteConfig_Core passes the data to the listeners and variables already registered. Those that
 * come later are served when they are created or registered. The core, engine, settings,
 * application flags and log are shared by the process, so the fixture resets them before each
 * test, and tests can reuse a name such as interstitial_time_interval and expect it unset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "engine/log/Log.h"
#include "framework/remote/RC_Variable.h"
#include "framework/remote/RemoteConfig.h"
#include "tests/support/TestFiles.h"

using nlohmann::json;
using VQX::RemoteConfig::RC_Variable;
using VQX::RemoteConfig::RemoteConfig;
using VQX::RemoteConfig::RemoteConfig_Core;

namespace {

std::vector<std::string> TakeLogTexts() {
    std::vector<std::string> texts;
    for (const auto& line : engine::Log::Take()) texts.push_back(line.text);
    return texts;
}

// Compares whole lines, so a logged value with extra digits or trailing text does not count as a
// match.
bool Contains(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

class RC_VariableTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Settings::Clear();
        RemoteConfig_Core::Reset();
        engine::Application::isDebugBuild = false;
        engine::Application::isEditor = false;
        // Drops what earlier tests and the resets above logged, since one test compares the
        // complete list of lines.
        engine::Log::Take();
    }
    void TearDown() override {
        module_.reset();
        RemoteConfig_Core::Reset();
        engine::Engine::Reset();
    }

    // With no address set the launch's fetch completes at once from the built-in defaults.
    void FetchWith(const json& configuration) {
        // The cache path lies in a new temporary folder, so no document from an earlier launch can
        // win over the defaults.
        module_ = std::make_shared<RemoteConfig>(dir_.path() / "config.json");
        // Must come before Fetch, which reads the defaults before it returns.
        module_->service().SetDefaults(configuration);
        module_->Fetch();
        // A failed ASSERT leaves this helper but not the calling test, which then goes on and
        // fails at its own checks.
        ASSERT_TRUE(RemoteConfig_Core::IsInitialized());
    }

    // Declared before module_, so the folder outlives the module whose cache path points into it.
    parlor::testing::TempDir dir_;
    std::shared_ptr<RemoteConfig> module_;
};

TEST_F(RC_VariableTest, DefaultBeforeFetchFetchedValueAfterAndMissingKeyKeepsDefault) {
    auto& interval = RC_Variable<int32_t>::Get("interstitial_time_interval");
    auto& banner = RC_Variable<bool>::Get("enable_banner_ads");
    // The default is given at each read and not stored as a fetched value, so IsRefreshed stays
    // false afterwards.
    EXPECT_EQ(interval.Value(30), 30);
    EXPECT_FALSE(interval.IsRefreshed());

    FetchWith({{"interstitial_time_interval", 45}});

    EXPECT_TRUE(interval.IsRefreshed());
    EXPECT_EQ(interval.Value(30), 45);
    // The fetch has completed, but this key was not in the document; refreshed is tracked per
    // variable, not per fetch.
    EXPECT_FALSE(banner.IsRefreshed());
    EXPECT_TRUE(banner.Value(true));

    const auto logs = TakeLogTexts();
    const std::vector<std::string> expectedOrder = {"RemoteConfig >> ConfigManagerOnFetchCompleted",
                                                    "RemoteConfig >> RequestUpdate()", "RemoteConfig >> OnConfigUpdated",
                                                    "Refreshed RC : interstitial_time_interval = 45"};
    // Each search starts at the previous hit, so the lines must appear in this order while others
    // may stand between them. Once one is missing, the position stays at the end and the following
    // texts fail too.
    auto at = logs.begin();
    for (const auto& text : expectedOrder) {
        at = std::find(at, logs.end(), text);
        EXPECT_NE(at, logs.end()) << "missing or out of order: " << text;
    }
}

TEST_F(RC_VariableTest, ListenersAndVariablesMadeAfterTheFetchAreServedAtOnce) {
    int before = 0;
    RemoteConfig_Core::RegisterConfigUpdateListener([&](const VQX::Core::IDataSource* source) {
        ++before;
        EXPECT_EQ(source->GetString("greeting", ""), "hello");
    });
    FetchWith({{"greeting", "hello"}, {"enable_rewarded_ads", false}});
    EXPECT_EQ(before, 1);

    int after = 0;
    RemoteConfig_Core::RegisterConfigUpdateListener([&](const VQX::Core::IDataSource*) { ++after; });
    // The listener is called inside the registration itself, since the data is already there.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(before, 1) << "a late listener is served alone";

    auto& late = RC_Variable<bool>::Get("enable_rewarded_ads");
    EXPECT_TRUE(late.IsRefreshed());
    // Asking with a default of true and getting false shows that the value came from the
    // configuration.
    EXPECT_FALSE(late.Value(true));
}

TEST_F(RC_VariableTest, OneVariablePerTypeAndName) {
    EXPECT_EQ(&RC_Variable<int32_t>::Get("same"), &RC_Variable<int32_t>::Get("same"));
    // Pointers to two different types cannot be compared directly, hence the casts. The same name
    // under two types gives two separate variables.
    EXPECT_NE(static_cast<const void*>(&RC_Variable<int32_t>::Get("same")),
              static_cast<const void*>(&RC_Variable<int64_t>::Get("same")));
    EXPECT_EQ(RC_Variable<std::string>::Get("other").Name(), "other");
}

TEST_F(RC_VariableTest, EachTypeReadsItsValueAndLogsItsText) {
    auto& b = RC_Variable<bool>::Get("t_bool");
    auto& i = RC_Variable<int32_t>::Get("t_int");
    auto& l = RC_Variable<int64_t>::Get("t_long");
    auto& f = RC_Variable<float>::Get("t_float");
    auto& d = RC_Variable<double>::Get("t_double");
    auto& s = RC_Variable<std::string>::Get("t_string");
    auto& j = RC_Variable<json>::Get("t_json");
    // t_long is above 2147483647, so a 32-bit read would show. t_double is given as text and must
    // still be read as the number 2.25.
    FetchWith({{"t_bool", true},
               {"t_int", -7},
               {"t_long", 6000000000LL},
               {"t_float", 0.5},
               {"t_double", "2.25"},
               {"t_string", "text"},
               {"t_json", {{"a", 1}}}});

    // Each default differs from the configured value, so no check can pass on an unread variable.
    EXPECT_TRUE(b.Value(false));
    EXPECT_EQ(i.Value(0), -7);
    EXPECT_EQ(l.Value(0), 6000000000LL);
    EXPECT_FLOAT_EQ(f.Value(0), 0.5f);
    EXPECT_DOUBLE_EQ(d.Value(0), 2.25);
    EXPECT_EQ(s.Value(""), "text");
    EXPECT_EQ(j.Value(json()), json({{"a", 1}}));

    const auto logs = TakeLogTexts();
    // The log has its own text forms: a bool starts with a capital, numbers carry no trailing
    // zeros and JSON is written without spaces.
    for (const char* text : {"Refreshed RC : t_bool = True", "Refreshed RC : t_int = -7",
                             "Refreshed RC : t_long = 6000000000", "Refreshed RC : t_float = 0.5",
                             "Refreshed RC : t_double = 2.25", "Refreshed RC : t_string = text",
                             "Refreshed RC : t_json = {\"a\":1}"})
        EXPECT_TRUE(Contains(logs, text)) << text;
}

TEST_F(RC_VariableTest, AMistypedValueKeepsTheCallersDefault) {
    auto& interval = RC_Variable<int32_t>::Get("interstitial_time_interval");
    auto& enabled = RC_Variable<bool>::Get("enable_interstitial_ads");
    // "12a" starts like a number; accepting its leading digits would give 12 instead of the
    // default of 30.
    FetchWith({{"interstitial_time_interval", "12a"}, {"enable_interstitial_ads", 3}});
    EXPECT_FALSE(interval.IsRefreshed());
    EXPECT_EQ(interval.Value(30), 30);
    EXPECT_TRUE(enabled.Value(true));
    const auto logs = TakeLogTexts();
    EXPECT_TRUE(Contains(logs, "RemoteConfig : interstitial_time_interval does not hold a 32-bit integer; the default stays in use"));
}

TEST_F(RC_VariableTest, WithoutAModuleListenersAreNeverCalled) {
    int calls = 0;
    RemoteConfig_Core::RegisterConfigUpdateListener([&](const VQX::Core::IDataSource*) { ++calls; });
    // With no module there is no data to hand out, so the request is logged and ends there.
    RemoteConfig_Core::TriggerConfigUpdated();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(RC_Variable<int32_t>::Get("interstitial_time_interval").Value(30), 30);
    // Comparing the full list also proves that no "OnConfigUpdated" line followed.
    EXPECT_EQ(TakeLogTexts(), std::vector<std::string>{"RemoteConfig >> RequestUpdate()"});
}

TEST_F(RC_VariableTest, AListenerRemovedByAnEarlierOneIsNotCalled) {
    int second = 0;
    // Captured by reference: still 0 when the first listener is registered, but holding the second
    // one's token by the time FetchWith calls it.
    int token = 0;
    RemoteConfig_Core::RegisterConfigUpdateListener(
        [&](const VQX::Core::IDataSource*) { RemoteConfig_Core::UnregisterConfigUpdateListener(token); });
    // Registered second, so it is removed while the update is already being delivered, and the
    // delivery must notice that.
    token = RemoteConfig_Core::RegisterConfigUpdateListener([&](const VQX::Core::IDataSource*) { ++second; });
    FetchWith({{"k", 1}});
    EXPECT_EQ(second, 0);
}

}  // namespace
