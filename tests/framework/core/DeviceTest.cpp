/*
 * Checks how a device type is chosen from the model name, which types count as TVs, and that the
 * device_model setting replaces the system's model name.
 */
#include "engine/core/Settings.h"
#include "framework/core/Device.h"
#include "tests/framework/core/FrameworkTestEnv.h"

namespace VQX::Core {
namespace {

TEST(Device, TypeRule) {
    struct Case {
        const char* model;
        DeviceType type;
    };
    // Matching ignores case and looks anywhere in the text, and "aft" is tried before "microsoft",
    // so "Microsoft AFT box" is FireTv. Everything else, even an empty name, is Mobile.
    const Case cases[] = {
        {"AFTMM", DeviceType::FireTv},          {"Amazon aftt", DeviceType::FireTv},
        {"Microsoft Surface", DeviceType::Windows}, {"MICROSOFT", DeviceType::Windows},
        {"Pixel 7", DeviceType::Mobile},        {"", DeviceType::Mobile},
        {"Microsoft AFT box", DeviceType::FireTv}, {"Apple TV", DeviceType::Mobile},
    };
    for (const auto& c : cases) EXPECT_EQ(Device::TypeForModel(c.model), c.type) << c.model;
    EXPECT_TRUE(IsTvType(DeviceType::FireTv));
    EXPECT_TRUE(IsTvType(DeviceType::AppleTv));
    EXPECT_FALSE(IsTvType(DeviceType::Mobile));
    EXPECT_FALSE(IsTvType(DeviceType::Windows));
}

using DeviceModel = Testing::FrameworkTest;

TEST_F(DeviceModel, SettingOverridesTheOperatingSystem) {
    EXPECT_FALSE(Device::ModelName().empty());
    engine::Settings::Set("device_model", "  AFTKA  ");
    // Surrounding blanks are trimmed but the case is kept.
    EXPECT_EQ(Device::ModelName(), "AFTKA");
}

}  // namespace
}  // namespace VQX::Core
