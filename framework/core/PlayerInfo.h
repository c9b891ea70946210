#pragma once
#include <cstdint>

#include "engine/time/DateTime.h"

namespace VQX::Core {

// The framework's launch records in the preference store.
class PlayerInfo {
public:
    static constexpr const char* kLaunchCount = "vqx_LaunchCount";
    static constexpr const char* kFirstLaunchTime = "vqx_FirstLaunchTime";
    static constexpr const char* kLastLaunchTime = "vqx_LastLaunchTime";
    static constexpr const char* kCurrentLaunchTime = "vqx_CurrentLaunchTime";

    // Starts so far, counting the current one; 0 before the first update.
    static int32_t LaunchCount();
    static engine::DateTime FirstLaunch();
    // The previous start (the first start's time during the first run).
    static engine::DateTime LastLaunch();
    static engine::DateTime CurrentLaunch();

    // Once per process: counts this start and moves the launch times on, then flushes the store. Never throws.
    static void UpdateData();
    static bool updated() { return updated_; }
    // Forgets that this process already updated the records (tests simulate a new start).
    static void ResetForNewProcess() { updated_ = false; }

private:
    static inline bool updated_ = false;
};

}  // namespace VQX::Core
