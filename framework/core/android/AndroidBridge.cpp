/*
 * Each bridge method makes one static Java call on a shared class handle, run inside Guarded so
 * that an exception is logged and not passed to the caller. Guarded returns nothing, so a result
 * leaves its lambda through a captured local that starts out empty and stays so on failure.
 */
#include "framework/core/android/AndroidBridge.h"

#include <exception>

#include "engine/log/Log.h"
#include "framework/core/android/JavaClass.h"

namespace VQX::Core {

namespace {
// The class handle is looked up once and kept.
const Android::JavaClass& Bridge() {
    // Built on first use, which happens inside a guarded lambda, so a failure here is logged too.
    static const Android::JavaClass bridge(AndroidBridge::kClassName);
    return bridge;
}

template <class F>
void Guarded(const char* method, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("AndroidBridge.") + method + " : " + e.what());
    } catch (...) {
        engine::Log::Error(std::string("AndroidBridge.") + method + " : unknown exception");
    }
}
}  // namespace

std::vector<std::string> AndroidBridge::GetListOfInstalledApps() {
    std::vector<std::string> apps;
    Guarded("GetListOfInstalledApps", [&] {
        auto answer = Bridge().CallStatic("a_getListOfInstalledApps");
        if (!answer.is_array()) return;
        // Names are gathered aside and moved over at the end, so an exception midway leaves the
        // result empty, not half filled. Items that are not strings are skipped.
        std::vector<std::string> names;
        for (const auto& item : answer)
            if (item.is_string()) names.push_back(item.get<std::string>());
        apps = std::move(names);
    });
    return apps;
}

void AndroidBridge::scheduleNotification(const std::string& config) {
    Guarded("scheduleNotification", [&] { Bridge().CallStatic("scheduleNotification", nlohmann::json::array({config})); });
}

std::string AndroidBridge::GetAppLauncher() {
    std::string launcher;
    Guarded("GetAppLauncher", [&] {
        auto answer = Bridge().CallStatic("getAppLauncher");
        // A null answer, as the desktop layer gives, fails this test and leaves the text empty.
        if (answer.is_string()) launcher = answer.get<std::string>();
    });
    return launcher;
}

void AndroidBridge::LaunchApp(const std::string& packageName) {
    Guarded("LaunchApp", [&] { Bridge().CallStatic("launchApp", nlohmann::json::array({packageName})); });
}

}  // namespace VQX::Core
