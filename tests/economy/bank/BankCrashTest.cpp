// Investing and withdrawing killed by the system at the worst instant must leave the
// coins and the investment list in step: both written or neither. Each case runs in
// a child process on a real store file, dies inside the commit and is reopened here.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "economy/bank/BankRules.h"
#include "economy/bank/BankStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shell/entity/PlayerData.h"
#include "tests/support/TestFiles.h"

using namespace Project::Scripts::Economy;
using engine::PlayerPrefs;
using Project::Scripts::Entity::PlayerData;
namespace fs = std::filesystem;

namespace {
const engine::DateTime kStart = engine::DateTime::FromParts(2026, 12, 22, 10, 0, 0);
// The total follows from the other numbers: 1000 for 7 days at 10 percent a day earns 700, which
// makes 1700.
const InvestmentLog kWeek{1000, 10, 1700, 7, kStart.ToString()};

struct Stored {
    int coins;
    size_t open;
};

// Reads the state back from disk, as a restarted app would, and closes the store so the file is
// free again. An unreadable list counts as no entries.
Stored Reopen(const fs::path& file) {
    EXPECT_TRUE(PlayerPrefs::Open(file));
    Stored s{PlayerData::Coins(), BankStore::Load().value_or(InvestmentLogs{}).logs.size()};
    PlayerPrefs::Close();
    return s;
}

// Runs `op` in a child that dies the moment the balance is written inside the commit group.
template <class Op>
void RunInChild(const fs::path& file, bool kill, Op op) {
    // The callers close the store before coming here, so parent and child never share an open one.
    // The child leaves through _exit, which skips the exit handlers and static destructors it
    // inherited from the test runner.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The fork copied the parent's memory, including its player data, so this is dropped
        // before the child opens the file for itself.
        PlayerData::ResetProcessState();
        if (!PlayerPrefs::Open(file)) _exit(3);
        if (kill)
            PlayerData::OnCoinsUpdate.AddListener([] {
                // Coin updates outside a commit group pass unharmed. SIGKILL cannot be caught, so
                // no cleanup code gets a chance to finish or roll back the write.
                if (PlayerPrefs::InGroup()) raise(SIGKILL);
            });
        op();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // Checking how the child ended keeps the killed case honest: an operation that never changed
    // coins inside a group would exit normally and fail here.
    if (kill)
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "not killed inside the commit, status " << status;
    else
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}
}  // namespace

TEST(BankCrash, InvestingKilledInsideItsCommitKeepsCoinsAndListInStep) {
    for (bool kill : {true, false}) {
        SCOPED_TRACE(kill ? "killed" : "finished");
        parlor::testing::TempDir dir;
        const fs::path file = dir.path() / "prefs.db";
        ASSERT_TRUE(PlayerPrefs::Open(file));
        PlayerData::SetCoins(2500);
        PlayerPrefs::Close();
        RunInChild(file, kill, [] { BankStore::Invest(kWeek); });
        Stored s = Reopen(file);
        // Finished, 1000 of the 2500 coins have moved into one entry; killed, neither side shows
        // the investment.
        EXPECT_EQ(s.coins, kill ? 2500 : 1500);
        EXPECT_EQ(s.open, kill ? 0u : 1u);
    }
}

TEST(BankCrash, WithdrawingKilledInsideItsCommitNeitherLosesNorRepeatsAPayout) {
    for (bool kill : {true, false}) {
        SCOPED_TRACE(kill ? "killed" : "finished");
        parlor::testing::TempDir dir;
        const fs::path file = dir.path() / "prefs.db";
        ASSERT_TRUE(PlayerPrefs::Open(file));
        PlayerData::SetCoins(2500);
        ASSERT_TRUE(BankStore::Invest(kWeek));
        PlayerPrefs::Close();
        RunInChild(file, kill, [] { BankStore::Withdraw({kWeek}); });
        Stored s = Reopen(file);
        // The setup leaves 1500 coins and one entry. A finished withdrawal adds 1700 and removes
        // the entry; a killed one must leave both, so the payout can still be claimed.
        EXPECT_EQ(s.coins, kill ? 1500 : 3200);
        EXPECT_EQ(s.open, kill ? 1u : 0u);
    }
}

TEST(BankStore, WithdrawingTheSameEntriesTwicePaysOnceAndAnUnreadableListIsNeverOverwritten) {
    parlor::testing::TempDir dir;
    ASSERT_TRUE(PlayerPrefs::Open(dir.path() / "prefs.db"));
    PlayerData::SetCoins(2500);
    ASSERT_TRUE(BankStore::Invest(kWeek));
    EXPECT_EQ(BankStore::Withdraw({kWeek}), 1700);
    EXPECT_EQ(BankStore::Withdraw({kWeek}), 0);
    EXPECT_EQ(PlayerData::Coins(), 3200);

    // Text that does not parse must make Invest refuse before it takes coins or writes a new list,
    // since writing would wipe out whatever the old text held.
    BankStore::kInvestmentLogs.Set("{broken");
    EXPECT_FALSE(BankStore::Invest(kWeek));
    EXPECT_EQ(PlayerData::Coins(), 3200);
    EXPECT_EQ(BankStore::kInvestmentLogs.Get(), "{broken");
    PlayerPrefs::Close();
}
