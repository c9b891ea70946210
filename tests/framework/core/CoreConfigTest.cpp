/*
 * Feeds JSON settings to CoreConfig::FromSettings and checks the page addresses derived from them,
 * the defaults kept for bad values, and which object Instance returns.
 */
#include "engine/core/Application.h"
#include "framework/core/CoreConfig.h"
#include "tests/framework/core/FrameworkTestEnv.h"

namespace VQX::Core {
namespace {

using CoreConfigTest = Testing::FrameworkTest;

TEST_F(CoreConfigTest, StoreAndDeveloperPages) {
    const std::string id = engine::Application::identifier;
    struct Case {
        nlohmann::json settings;
        std::string store;
        std::string developer;
    };
    // The platform may be a name or a number, and 1 selects Amazon. An Amazon ASIN takes
    // precedence over the package id, and Apple without an app id gives an empty address.
    const Case cases[] = {
        {{{"platform", "Google_PlayStore"}}, "https://play.google.com/store/apps/details?id=" + id, "dev"},
        {{{"platform", "Amazon_AppStore"}}, "https://www.amazon.com/gp/mas/dl/android?p=" + id, "dev"},
        {{{"platform", 1}, {"AmazonStoreASIN", "B0ASIN"}}, "https://www.amazon.com/dp/B0ASIN", "dev"},
        {{{"platform", "Apple_AppStore"}, {"AppleStoreAppId", "123"}}, "https://apps.apple.com/app/id123", "apple dev"},
        {{{"platform", "Apple_AppStore"}}, "", "apple dev"},
        {{{"platform", "Distribution_Portal"}}, "", "dev"},
    };
    for (const auto& c : cases) {
        auto settings = c.settings;
        settings["DeveloperPageUrl"] = "dev";
        settings["AppleDeveloperPageUrl"] = "apple dev";
        auto config = CoreConfig::FromSettings(settings);
        SCOPED_TRACE(settings.dump());
        EXPECT_EQ(config->GetStoreURL(), c.store);
        EXPECT_EQ(config->GetDeveloperPageURL(), c.developer);
    }
}

TEST_F(CoreConfigTest, BadValuesKeepDefaultsAndTheLatestIsTheInstance) {
    auto first = CoreConfig::FromSettings(nlohmann::json::object());
    EXPECT_EQ(CoreConfig::Instance(), first.get());
    // An unknown name, a string for a flag, a number for a string and an enum value out of range:
    // each keeps its default.
    auto config = CoreConfig::FromSettings({{"platform", "Nintendo"}, {"IsReleaseMode", "no"}, {"AppleStoreAppId", 5}, {"EmulateDeviceType", 9}});
    EXPECT_EQ(CoreConfig::Instance(), config.get());
    EXPECT_EQ(config->platform, Platform::Google_PlayStore);
    EXPECT_TRUE(config->IsReleaseMode);
    EXPECT_EQ(config->AppleStoreAppId, "");
    EXPECT_EQ(config->EmulateDeviceType, DeviceType::Mobile);
    // One line for each of the four bad values. The empty object used for the first config adds
    // none, so missing keys are not reported.
    EXPECT_EQ(LogTexts().size(), 4u);
    config.reset();
    EXPECT_EQ(CoreConfig::Instance(), nullptr);  // the module loaded last is gone; an older one does not come back
}

}  // namespace
}  // namespace VQX::Core
