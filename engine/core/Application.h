#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

// Application information and requests to the platform.
class Application {
public:
    static inline const std::string productName = "Parlor";
    static inline const std::string identifier = "games.parlor.app";
    static inline const std::string version = PARLOR_VERSION;
    static inline std::string platform = "LinuxPlayer";
    static inline std::string persistentDataPath;
    static inline bool isDebugBuild = false;
    static inline bool isEditor = false;
    static inline int targetFrameRate = 60;
    static inline NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;

    // Every address asked to open, in order (read by automation and tests).
    static inline std::vector<std::string> openedUrls;
    // How an address is really opened (the app sets a browser launcher).
    static inline std::function<void(const std::string&)> urlOpener;
    static void OpenURL(const std::string& url) {
        openedUrls.push_back(url);
        if (urlOpener) urlOpener(url);
    }

    static inline bool quitRequested = false;
    static inline std::vector<std::function<void()>> quitting;  // run once when quitting
    static void Quit() { quitRequested = true; }
    static void RunQuitHandlers() {
        auto handlers = std::move(quitting);
        quitting.clear();
        for (auto& h : handlers) h();
    }
};

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Screen {
public:
    static inline int width = 1080;
    static inline int height = 1920;
    static inline int sleepTimeout = SleepTimeout::SystemSetting;
};

}  // namespace engine
