#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/process/ProcessReset.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "shell/entity/PlayerData.h"
#include "tests/support/TestFiles.h"

using engine::DateTime;
using engine::PlayerPrefs;
using Project::Scripts::Entity::PlayerData;

namespace {
class PlayerDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ProcessReset::ResetAll();
        PlayerPrefs::Open(dir.path() / "prefs.db");
        PlayerPrefs::DeleteAll();
        engine::Clock::SetNow(DateTime::FromParts(2026, 12, 22, 10, 0, 0));
    }
    void TearDown() override { engine::ProcessReset::ResetAll(); }
    // One launch: the singleton is created and runs its bookkeeping.
    PlayerData* Launch() {
        PlayerData::ResetProcessState();
        engine::Engine::Reset();
        auto* p = engine::GameObject::Create("PlayerData")->AddComponent<PlayerData>();
        p->profileAvatars = {"Avatar_1", "Avatar_2", "Avatar_3"};
        return p;
    }
    parlor::testing::TempDir dir;
};
}  // namespace

TEST_F(PlayerDataTest, FreshInstallDefaultsAndAStableIdentifier) {
    EXPECT_EQ(PlayerData::Coins(), 2500);
    EXPECT_EQ(PlayerData::PlayerName(), "Guest_721");
    EXPECT_EQ(PlayerData::CurrentCountry(), "India");
    EXPECT_EQ(PlayerData::CurrentAvatarID(), "Avatar_1");
    EXPECT_TRUE(PlayerData::IsSoundEnabled() && PlayerData::IsMusicEnabled() && PlayerData::IsVibrationEnabled());
    // Must come before the first PlayerID() call, since reading the identifier is what creates and
    // stores it.
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerID"));
    std::string id = PlayerData::PlayerID();
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"))) << id;
    EXPECT_EQ(PlayerData::PlayerID(), id);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerID"), id);
}

TEST_F(PlayerDataTest, SwitchesAreStoredAsTextAndReadInAnyCase) {
    PlayerData::SetIsSoundEnabled(false);
    // The setter writes "False" with a capital, while the getter also accepts other spellings,
    // such as the "TRUE" stored by hand below.
    EXPECT_EQ(PlayerPrefs::GetString("IsSoundEnabled"), "False");
    PlayerPrefs::SetString("IsMusicEnabled", "TRUE");
    EXPECT_TRUE(PlayerData::IsMusicEnabled());
    EXPECT_FALSE(PlayerData::IsSoundEnabled());
}

TEST_F(PlayerDataTest, AvatarByIdentifierAndIndex) {
    Launch();
    PlayerData::SetCurrentAvatarID("Avatar_2");
    EXPECT_EQ(PlayerData::CurrentAvatar(), "Avatar_2");
    PlayerData::SetCurrentAvatarID("Avatar_9");
    EXPECT_EQ(PlayerData::CurrentAvatar(), "Avatar_1") << "an identifier past the pictures gives the first";
    // Indexes start at 0, so the third picture gives 2. An empty identifier gives 0, the same
    // answer as the first picture.
    EXPECT_EQ(PlayerData::GetAvatarIndex("Avatar_3"), 2);
    EXPECT_EQ(PlayerData::GetAvatarIndex(""), 0);
}

TEST_F(PlayerDataTest, CoinsSurviveACrashWithoutAnExplicitSave) {
    int calls = 0;
    PlayerData::OnCoinsUpdate.AddListener([&] { ++calls; });
    PlayerData::SetCoins(1234);
    EXPECT_EQ(calls, 1);
    PlayerPrefs::Close();  // drops anything not yet committed
    PlayerPrefs::Open(dir.path() / "prefs.db");
    // A lost write would read back as the default of 2500, so 1234 shows that SetCoins committed
    // by itself.
    EXPECT_EQ(PlayerData::Coins(), 1234);
}

TEST_F(PlayerDataTest, LaunchBookkeepingByElapsedDays) {
    // The streak restarts once two full days have passed: 47 hours keep the start at 22 December
    // 10:00, while exactly 48 hours move it to 24 December 10:00.
    struct Case {
        double hoursLater;
        bool streakReset;
    } cases[] = {{47, false}, {48, true}, {10, false}};
    for (auto& c : cases) {
        // Makes each case a fresh install; otherwise LaunchCount would run past 2 from the second
        // case on.
        PlayerPrefs::DeleteAll();
        DateTime first = DateTime::FromParts(2026, 12, 22, 10, 0, 0);
        engine::Clock::SetNow(first);
        Launch();
        EXPECT_EQ(PlayerData::DailyStreakStartTime(), first) << "the first launch starts the streak";
        DateTime next = first.AddHours(c.hoursLater);
        engine::Clock::SetNow(next);
        Launch();
        EXPECT_EQ(PlayerData::LaunchCount(), 2);
        EXPECT_EQ(PlayerData::LastLaunchTime(), first) << "after start-up it reads the previous launch";
        // The stored value is already the current launch, although the getter above still answers
        // with the previous one.
        EXPECT_EQ(*DateTime::Parse(PlayerPrefs::GetString("LastLaunchTime")), next);
        EXPECT_EQ(PlayerData::DailyStreakStartTime(), c.streakReset ? next : first) << c.hoursLater << " hours";
    }
}

TEST_F(PlayerDataTest, AStoredDateThatCannotBeReadCountsAsAbsent) {
    PlayerPrefs::SetString("LastLaunchTime", "2026-12-22 garbage");
    PlayerPrefs::SetString("DailyStreakStartTime", "yesterday");
    EXPECT_EQ(PlayerData::DailyStreakStartTime(), DateTime::MinValue());
    Launch();
    // Clock::Now() is read again after the launch, so the times are compared with a tolerance of
    // two seconds instead of for equality.
    auto near = [](DateTime a, DateTime b) { return std::abs((a - b).TotalSeconds()) < 2; };
    EXPECT_TRUE(near(PlayerData::LastLaunchTime(), engine::Clock::Now())) << "an unreadable previous launch reads as now";
    EXPECT_TRUE(near(PlayerData::DailyStreakStartTime(), engine::Clock::Now()));
}
