#include "framework/core/PlayerInfo.h"

#include <cstdint>
#include <exception>

#include "engine/process/ProcessReset.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "framework/core/PrefsStoreX.h"

namespace VQX::Core {

namespace {
engine::DateTime At(const char* key) {
    engine::DateTime t;
    t.ticks = PrefsStoreX::GetLong(key);
    return t;
}
}  // namespace

int32_t PlayerInfo::LaunchCount() { return engine::PlayerPrefs::GetInt(kLaunchCount, 0); }
engine::DateTime PlayerInfo::FirstLaunch() { return At(kFirstLaunchTime); }
engine::DateTime PlayerInfo::LastLaunch() { return At(kLastLaunchTime); }
engine::DateTime PlayerInfo::CurrentLaunch() { return At(kCurrentLaunchTime); }

void PlayerInfo::UpdateData() {
    if (updated_) return;
    try {
        engine::DateTime now = engine::Clock::Now();
        int32_t count = LaunchCount();
        // On a first start the current time is written before it is moved into the last time
        // below, so all three times are equal.
        if (count == 0) {
            PrefsStoreX::SetDateTime(kFirstLaunchTime, now);
            PrefsStoreX::SetDateTime(kCurrentLaunchTime, now);
        }
        // A store already at the limit keeps counting at the limit rather than wrapping negative.
        engine::PlayerPrefs::SetInt(kLaunchCount, count < INT32_MAX ? count + 1 : count);
        // The old current time must be moved before the next line overwrites it.
        PrefsStoreX::SetDateTime(kLastLaunchTime, PrefsStoreX::GetDateTime(kCurrentLaunchTime, now));
        PrefsStoreX::SetDateTime(kCurrentLaunchTime, now);
        engine::PlayerPrefs::Save();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("PlayerInfo.UpdateData : ") + e.what());
    } catch (...) {
        engine::Log::Error("PlayerInfo.UpdateData : unknown exception");
    }
    // Set after a failure as well, so a failed update is not tried again in this process.
    updated_ = true;
}

}  // namespace VQX::Core

PARLOR_PROCESS_RESET("player info", Framework, VQX::Core::PlayerInfo::ResetForNewProcess())
