/*
 * Simulates three starts of the app and checks the launch count and the first, last and current
 * launch times. UpdateData records a start once per process, and ResetForNewProcess allows the
 * next one while the stored preferences stay.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "framework/core/PlayerInfo.h"
#include "framework/core/PrefsStoreX.h"
#include "tests/framework/core/FrameworkTestEnv.h"

namespace VQX::Core {
namespace {

using LaunchRecords = Testing::FrameworkTest;

TEST_F(LaunchRecords, FirstAndSecondStart) {
    EXPECT_EQ(PlayerInfo::LaunchCount(), 0);
    EXPECT_EQ(PlayerInfo::FirstLaunch().ticks, 0);

    auto firstStart = engine::DateTime::FromParts(2026, 3, 1, 9, 0, 0);
    engine::Clock::SetNow(firstStart);
    PlayerInfo::UpdateData();
    EXPECT_EQ(PlayerInfo::LaunchCount(), 1);
    EXPECT_EQ(PlayerInfo::FirstLaunch().ticks, PlayerInfo::CurrentLaunch().ticks);
    // With no earlier start on record, the last launch equals the current one.
    EXPECT_EQ(PlayerInfo::LastLaunch().ticks, PlayerInfo::CurrentLaunch().ticks);
    // Compared with a margin, because the clock may move on after SetNow.
    EXPECT_LT(PlayerInfo::FirstLaunch() - firstStart, engine::TimeSpan::FromSeconds(5));
    // The time is kept as two integer halves under suffixed keys, so the plain key does not exist.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PlayerInfo::kFirstLaunchTime));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(std::string(PlayerInfo::kFirstLaunchTime) + "_highBits"));

    // Only once per process.
    PlayerInfo::UpdateData();
    EXPECT_EQ(PlayerInfo::LaunchCount(), 1);

    const auto first = PlayerInfo::FirstLaunch();
    for (int start = 2; start <= 3; ++start) {
        // Read before the reset, since the next UpdateData must report this time as the last
        // launch.
        const auto previous = PlayerInfo::CurrentLaunch();
        PlayerInfo::ResetForNewProcess();
        engine::Clock::SetNow(firstStart.AddDays(start));
        PlayerInfo::UpdateData();
        SCOPED_TRACE(start);
        EXPECT_EQ(PlayerInfo::LaunchCount(), start);
        EXPECT_EQ(PlayerInfo::FirstLaunch().ticks, first.ticks);
        EXPECT_EQ(PlayerInfo::LastLaunch().ticks, previous.ticks);
        EXPECT_GE(PlayerInfo::CurrentLaunch(), firstStart.AddDays(start));
    }
}

}  // namespace
}  // namespace VQX::Core
