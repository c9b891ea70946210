/*
 * Checks the Java bridge in both of its modes. With no runtime set, calls are logged and give
 * empty answers; with a runtime function set, its answers and exceptions come back through the
 * same calls. The runtime is one static hook, which the fixture clears after each test so that the
 * next one starts without it.
 */
#include <stdexcept>

#include "framework/core/android/AndroidBridge.h"
#include "framework/core/android/DialogBox.h"
#include "framework/core/android/JavaClass.h"
#include "tests/framework/core/FrameworkTestEnv.h"

namespace VQX::Core {
namespace {

class Bridge : public Testing::FrameworkTest {
protected:
    void TearDown() override {
        Android::JavaClass::runtime = nullptr;
        FrameworkTest::TearDown();
    }
};

TEST_F(Bridge, DesktopLayerLogsEachCallAndAnswersNeutrally) {
    EXPECT_TRUE(AndroidBridge::GetListOfInstalledApps().empty());
    EXPECT_EQ(AndroidBridge::GetAppLauncher(), "");
    AndroidBridge::LaunchApp("games.other");
    AndroidBridge::scheduleNotification(R"({"in":60})");
    Android::DialogBox::Show("Rate us?", "Yes", "No");
    auto lines = LogTexts();
    // One line for each of the five calls. Reading the log also empties it, which is why the check
    // after the button click finds a single line.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "AndroidBridge : com.vqx.android.VQX_AndroidBridge.a_getListOfInstalledApps [] (no Android runtime)");
    EXPECT_EQ(lines[2], R"(AndroidBridge : com.vqx.android.VQX_AndroidBridge.launchApp ["games.other"] (no Android runtime))");
    EXPECT_NE(lines[4].find("com.vorquil.vqx.androidlib.DialogBox.ShowDialogBox"), std::string::npos);

    Android::DialogBoxCallbackListener().OnButtonClicked("Yes");
    EXPECT_EQ(LogTexts(), std::vector<std::string>{"Hi From Java Yes"});
}

TEST_F(Bridge, RuntimeAnswersAndFailures) {
    // Only the app list is answered; its 7 is not a string and is left out of the result. Other
    // methods throw, and GetAppLauncher turns that into a log line and an empty string.
    Android::JavaClass::runtime = [](const std::string& cls, const std::string& method, const nlohmann::json&) -> nlohmann::json {
        if (method == "a_getListOfInstalledApps") return {"games.a", 7, "games.b"};
        throw std::runtime_error("no method " + cls + "." + method);
    };
    EXPECT_EQ(AndroidBridge::GetListOfInstalledApps(), (std::vector<std::string>{"games.a", "games.b"}));
    EXPECT_EQ(AndroidBridge::GetAppLauncher(), "");
    EXPECT_EQ(LogTexts(), std::vector<std::string>{"AndroidBridge.GetAppLauncher : no method com.vqx.android.VQX_AndroidBridge.getAppLauncher"});
}

}  // namespace
}  // namespace VQX::Core
