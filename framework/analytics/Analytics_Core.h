#pragma once
#include <string>

#include "framework/analytics/Parameters.h"
#include "framework/core/Module.h"

namespace VQX::Analytics {

// Base of the analytics module and the static entry points every part of the app logs through.
// Each event that reaches these entry points is also reported to automation.
class Analytics_Core : public Core::Module {
public:
    Analytics_Core();
    ~Analytics_Core() override;

    // The installed analytics module; null when none is installed.
    static Analytics_Core* Instance() { return instance_; }

    virtual void LogEvent(const std::string& name) { (void)name; }
    virtual void LogEvent(const std::string& name, const Parameters& parameters) { (void)name, (void)parameters; }
    virtual void LogTimedEvent(const std::string& name, const Parameters& parameters) { (void)name, (void)parameters; }
    virtual void EndTimedEvent(const std::string& name) { (void)name; }

    // In a debug build these only write the event to the log.
    static void Log(const std::string& name);
    static void Log(const std::string& name, const Parameters& parameters);
    static void LogTimed(const std::string& name, const Parameters& parameters);
    static void EndTimed(const std::string& name);

    // Also lets interstitials that wait for the first level be shown, in every build.
    static void LevelStart(const Parameters& parameters);
    static void LevelFinish(const Parameters& parameters);
    static void LevelFailed(const Parameters& parameters);
    static void InterstitialShown(const std::string& adNetwork);
    static void RewardedShown(const std::string& adNetwork);
    static void FirstLaunch();
    // The timed play-time event: started at start-up, ended when the app quits. Goes to the module in every build.
    static void GameSessionTime(bool start);
    static void PromoVideoClicked(const std::string& sceneLocation, const std::string& promotedPackage);
    static void PromoVideoStatus(const std::string& promotedPackage);
    static void PromoInitializationStatus(const std::string& status);
    static void NetworkResponseStatus(const std::string& url, const std::string& responseStatus, long responseCode);

    // "TV" on a TV device, "Mobile" otherwise.
    static std::string PlatformText();

private:
    static inline Analytics_Core* instance_ = nullptr;
};

}  // namespace VQX::Analytics
