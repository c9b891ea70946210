#pragma once
#include <functional>
#include <string>
#include <utility>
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

    // The app went to the background (true) or came back (false): the window lost or got its
    // focus, or automation said so. Listeners hear each change once, in the order they were added.
    static inline bool isPaused = false;
    static int AddPauseListener(std::function<void(bool paused)> fn) {
        pauseListeners_.push_back({++nextPauseListener_, std::move(fn)});
        return nextPauseListener_;
    }
    static void RemovePauseListener(int id) {
        std::erase_if(pauseListeners_, [id](const auto& l) { return l.first == id; });
    }
    static void SetPaused(bool paused) {
        if (paused == isPaused) return;
        isPaused = paused;
        auto listeners = pauseListeners_;  // a listener may remove itself
        for (auto& l : listeners)
            if (l.second) l.second(paused);
    }
    static void ResetPause() {
        isPaused = false;
        pauseListeners_.clear();
    }

    static inline bool quitRequested = false;
    static inline std::vector<std::function<void()>> quitting;  // run once when quitting
    static void Quit() { quitRequested = true; }
    static void RunQuitHandlers() {
        auto handlers = std::move(quitting);
        quitting.clear();
        for (auto& h : handlers) h();
    }

private:
    static inline std::vector<std::pair<int, std::function<void(bool)>>> pauseListeners_;
    static inline int nextPauseListener_ = 0;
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
