// A purchase killed by the system at any instant must leave the price paid and the
// design owned, or neither. Each case runs the purchase in a child process on a real
// store file, kills it with SIGKILL and reopens the file here.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "economy/catalogue/ProductManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shell/entity/PlayerData.h"
#include "tests/support/TestFiles.h"

using namespace Project::Scripts::Economy;
using engine::PlayerPrefs;
using Project::Scripts::Entity::PlayerData;
namespace fs = std::filesystem;

namespace {

// Names the point at which BuyInChild sends itself SIGKILL. Never leaves the child to run through
// to _exit(0) unless the parent kills it, which is how the spree below uses it.
enum class KillAt { BeforePurchase, InsideCommitGroup, AfterPurchase, Never };

struct Stored {
    int coins;
    std::vector<std::string> owned;  // designs bought (free ones aside)
};

// Opens and closes the store in the parent before the fork, so the balance is in the file and the
// child opens that file afresh. A failed ASSERT_TRUE leaves only Seed, not the test that called
// it.
void Seed(const fs::path& file, int coins) {
    ASSERT_TRUE(PlayerPrefs::Open(file));
    PlayerData::SetCoins(coins);
    PlayerPrefs::Close();
}

// Reads the file back through the same calls the game uses. Availability has to be asked while the
// store is open, so the names are collected before Close. A file beside the store whose path
// contains ".corrupt-" fails the test even when coins and designs add up.
Stored Reopen(const fs::path& file) {
    Stored s{};
    EXPECT_TRUE(PlayerPrefs::Open(file));
    s.coins = PlayerData::Coins();
    for (auto* p : ProductManager::Catalogue())
        if (!p->isfree && p->IsAvailable()) s.owned.push_back(p->Name());
    PlayerPrefs::Close();
    for (auto& entry : fs::directory_iterator(file.parent_path()))
        EXPECT_EQ(entry.path().string().find(".corrupt-"), std::string::npos) << "the store was damaged: " << entry.path();
    return s;
}

// In the child: buy `designs` one after the other, dying where `at` says.
[[noreturn]] void BuyInChild(const fs::path& file, const std::vector<CoinPack*>& designs, KillAt at, int readyFd) {
    // The fork gave the child a copy of the parent's memory, PlayerData's state included, hence
    // the reset before it opens the store for itself.
    PlayerData::ResetProcessState();
    // Leaving with _exit skips the exit handlers and stream flushes inherited from the parent. The
    // codes 3 and 4 tell a failed open from a failed pipe write in the wait status.
    if (!PlayerPrefs::Open(file)) _exit(3);
    // Balance listeners run inside the purchase's commit group, after both of its writes.
    if (at == KillAt::InsideCommitGroup)
        PlayerData::OnCoinsUpdate.AddListener([] {
            // Without the group check, a listener called outside the group would die at the wrong
            // moment and still look right. With it the child survives, exits with 0, and the
            // parent's check for SIGKILL fails.
            if (PlayerPrefs::InGroup()) raise(SIGKILL);
        });
    // The byte goes out after the store is open and before the first purchase, so the parent's
    // clock measures purchases rather than process start. A descriptor of -1 means nobody is
    // waiting for it.
    if (readyFd >= 0) {
        char c = 'r';
        if (write(readyFd, &c, 1) != 1) _exit(4);
    }
    if (at == KillAt::BeforePurchase) raise(SIGKILL);
    for (auto* d : designs) ProductManager::PurchaseWithCoins(*d);
    if (at == KillAt::AfterPurchase) raise(SIGKILL);
    _exit(0);
}

// Returns the raw wait status, to be read with WIFSIGNALED and its relatives. Waiting also
// guarantees that the child is gone before the parent reopens the file.
int Wait(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

// Sums catalogue prices, trying each name as a dice pack first and then as a piece pack. The names
// must belong to one of the two, as those from Reopen do.
int PriceOf(const std::vector<std::string>& names) {
    int sum = 0;
    for (auto& n : names) {
        auto* d = ProductManager::GetDicePack(n);
        sum += d ? d->coins : ProductManager::GetPiecePack(n)->coins;
    }
    return sum;
}

}  // namespace

TEST(PurchaseCrash, AKilledPurchaseKeepsBothThePaymentAndTheDesignOrNeither) {
    struct Case {
        KillAt at;
        bool killed;
        bool bought;
    };
    const Case cases[] = {{KillAt::BeforePurchase, true, false},
                          {KillAt::InsideCommitGroup, true, false},
                          {KillAt::AfterPurchase, true, true},
                          {KillAt::Never, false, true}};
    // The pointer is taken before the fork and stays valid in the child, which has the same
    // objects at the same addresses.
    CoinPack* rocket = ProductManager::GetPiecePack("S_Rocket_Puck");
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.at));
        parlor::testing::TempDir dir;
        const fs::path file = dir.path() / "prefs.db";
        Seed(file, 6000);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        // BuyInChild does not return, so the rest of the loop and the destructor of TempDir run in
        // the parent alone.
        if (pid == 0) BuyInChild(file, {rocket}, c.at, -1);
        const int status = Wait(pid);
        if (c.killed) {
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was not killed where planned, status " << status;
        } else {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }
        Stored s = Reopen(file);
        // The design costs 5000: out of 6000 seeded coins, a completed purchase leaves 1000 and an
        // undone one leaves 6000.
        EXPECT_EQ(s.coins, c.bought ? 1000 : 6000);
        EXPECT_EQ(s.owned, c.bought ? std::vector<std::string>{"S_Rocket_Puck"} : std::vector<std::string>{});
    }
}

TEST(PurchaseCrash, KillsAtArbitraryInstantsOfAShoppingSpreeNeverSplitAPurchase) {
    std::vector<CoinPack*> designs;
    int total = 0;
    for (auto* p : ProductManager::Catalogue())
        if (!p->isfree) designs.push_back(p), total += p->coins;
    // Enough for the whole list, so no purchase is refused for lack of coins and an uninterrupted
    // spree ends with 777.
    const int start = total + 777;

    // How long the whole spree takes uninterrupted sets the spread of the kill instants.
    auto spree = [&](std::chrono::microseconds killAfter, bool kill) {
        parlor::testing::TempDir dir;
        const fs::path file = dir.path() / "prefs.db";
        Seed(file, start);
        int ready[2];
        if (pipe(ready) != 0) ADD_FAILURE() << "no pipe";
        pid_t pid = fork();
        if (pid == 0) {
            close(ready[0]);
            BuyInChild(file, designs, KillAt::Never, ready[1]);
        }
        // With the parent's copy of the write end closed, a child that dies before it is ready
        // makes the read return 0 instead of blocking for good.
        close(ready[1]);
        char c = 0;
        EXPECT_EQ(read(ready[0], &c, 1), 1);
        close(ready[0]);
        const auto began = std::chrono::steady_clock::now();
        // The leading :: below is needed because the lambda's own parameter named kill hides the
        // system call.
        if (kill) {
            std::this_thread::sleep_for(killAfter);
            ::kill(pid, SIGKILL);
        }
        Wait(pid);
        const auto took = std::chrono::steady_clock::now() - began;
        Stored s = Reopen(file);
        // Holds wherever the kill lands. Coins taken without the design would make the sum fall
        // short of start, and a design gained without payment would push it above.
        EXPECT_EQ(s.coins + PriceOf(s.owned), start) << "killed after " << killAfter.count() << " us, owning " << s.owned.size();
        return std::chrono::duration_cast<std::chrono::microseconds>(took);
    };
    const auto whole = spree({}, false);
    // Twelve kills spread evenly from 0 to the full duration: if the whole spree took 110 ms, they
    // would come at 0, 10, 20 and so on up to 110 ms.
    for (int k = 0; k < 12; ++k) spree(whole * k / 11, true);
}
