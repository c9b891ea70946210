#pragma once
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Upper layers answer the automation commands about things the engine does not
// know (dialog box, screen managers, ad network, analytics). A hook left empty
// makes its command answer with an error naming what is missing.
struct AutomationHooks {
    // {"shown":bool,"title":..,"text":..,"buttons":[..]} of the shell dialog box.
    static inline std::function<nlohmann::json()> dialog;
    // Each live screen manager's name ("Base" or the game scene's name) -> its current screen's name.
    static inline std::function<std::map<std::string, std::string>()> screens;
    // Applies any of {"fill","reward","seconds"} and returns the ad network's settings.
    static inline std::function<nlohmann::json(const nlohmann::json& args)> ads;
    // Called after the `net` command changed Application::internetReachability.
    static inline std::function<void(bool reachable)> netChanged;

    // The analytics layer reports every event that reached it here.
    static void RecordEvent(const std::string& name, nlohmann::json params);
    static inline std::function<void(const std::string&, const nlohmann::json&)> eventSink;
};

inline void AutomationHooks::RecordEvent(const std::string& name, nlohmann::json params) {
    if (eventSink) eventSink(name, params);
}

}  // namespace engine
