// A killed process must reopen with exactly what was last committed: SIGKILL
// runs no destructors and flushes nothing, the harshest crash a test can make.
#include <csignal>

#include "engine/prefs/PlayerPrefs.h"
#include "tests/engine/prefs/PrefsFixture.h"

using engine::PlayerPrefs;

class PlayerPrefsCrashTest : public PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        // "fast" forks without re-running the program, so the child writes to this test's folder.
        GTEST_FLAG_SET(death_test_style, "fast");
    }
};

TEST_F(PlayerPrefsCrashTest, KillAfterUnsavedWritesKeepsTheLastSave) {
    EXPECT_EXIT(
        {
            PlayerPrefs::Open(db_);
            PlayerPrefs::SetInt("Coins", 100);
            PlayerPrefs::SetString("PlayerName", "Asha");
            PlayerPrefs::Save();
            PlayerPrefs::SetInt("Coins", 50);
            PlayerPrefs::SetString("PlayerName", "Ravi");
            PlayerPrefs::DeleteAll();
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    ASSERT_TRUE(PlayerPrefs::Open(db_));
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 100);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "Asha");
}

TEST_F(PlayerPrefsCrashTest, KillInsideAGroupLeavesNoneOfItsWrites) {
    EXPECT_EXIT(
        {
            PlayerPrefs::Open(db_);
            PlayerPrefs::SetInt("Coins", 100);
            PlayerPrefs::Save();
            PlayerPrefs::Group purchase;
            PlayerPrefs::SetInt("Coins", 40);  // the price is paid...
            PlayerPrefs::Save();
            PlayerPrefs::SetInt("RedDice", 1);  // ...and the design granted, then the crash
            PlayerPrefs::Save();
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    ASSERT_TRUE(PlayerPrefs::Open(db_));
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 100);
    EXPECT_FALSE(PlayerPrefs::HasKey("RedDice"));
}

TEST_F(PlayerPrefsCrashTest, KillAfterAGroupEndedKeepsAllOfIt) {
    EXPECT_EXIT(
        {
            PlayerPrefs::Open(db_);
            PlayerPrefs::SetInt("Coins", 100);
            {
                PlayerPrefs::Group purchase;
                PlayerPrefs::SetInt("Coins", 40);
                PlayerPrefs::SetInt("RedDice", 1);
            }
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    ASSERT_TRUE(PlayerPrefs::Open(db_));
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 40);
    EXPECT_EQ(PlayerPrefs::GetInt("RedDice"), 1);
}
