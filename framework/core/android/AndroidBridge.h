#pragma once
#include <string>
#include <vector>

namespace VQX::Core {

// Static calls into the app's Android library; any failure is logged and gives the neutral result.
class AndroidBridge {
public:
    static constexpr const char* kClassName = "com.vqx.android.VQX_AndroidBridge";

    // Empty when the library cannot answer.
    static std::vector<std::string> GetListOfInstalledApps();
    static void scheduleNotification(const std::string& config);
    // Empty text when the library cannot answer.
    static std::string GetAppLauncher();
    static void LaunchApp(const std::string& packageName);
};

}  // namespace VQX::Core
