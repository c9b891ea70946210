/*
 * Feeds made-up launch histories to the daily reward rules and checks which days they offer, then
 * parses the shipped reward list. The clock is never read: each history is a set of offsets from
 * one fixed start, and Evaluate turns it into a Today that PanelFor is asked about day by day. The
 * later tests pass the cycle returned by one evaluation into the next, as a stored value would be.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "economy/daily_rewards/DailyRewardRules.h"
#include "economy/daily_rewards/DailyRewardsController.h"

using namespace Project::Scripts::Economy;
namespace Rules = Project::Scripts::Economy::DailyRewardRules;
using engine::DateTime;

namespace {
const DateTime kStart = DateTime::FromParts(2026, 12, 1, 10, 0, 0);

// Days that may be claimed, out of eight.
std::vector<int> Claimable(const Rules::Today& t) {
    std::vector<int> out;
    // Asks about each panel separately, so a gap or an extra day in the offer shows in the list.
    for (int i = 0; i < 8; ++i)
        if (Rules::PanelFor(t, i).claimable) out.push_back(i);
    return out;
}
}  // namespace

TEST(DailyRewardRules, WhichDaysMayBeClaimed) {
    // A lastRewarded of -1 means nothing has been claimed. When claims are open, they run from the
    // day after lastRewarded up to rewardDay: -1 and 1 give days 0 and 1, while 6 and 7 give day 7
    // alone. A gap of two days since the previous launch closes them all, even with rewardDay at
    // 3.
    struct Case {
        const char* what;
        double streakDays;  // since the streak began
        double sincePrevious;  // days since the previous launch
        int launchCount;
        int lastRewarded;
        int rewardDay;
        std::vector<int> claimable;
    } cases[] = {
        {"first launch ever", 0, 0, 1, -1, 0, {0}},
        {"first launch, day 0 claimed", 0.2, 0.1, 1, 0, 0, {}},
        {"the next day", 1, 1, 2, 0, 1, {1}},
        {"the next day, nothing claimed yet", 1.5, 1, 2, -1, 1, {0, 1}},
        {"first day of a restarted streak", 0, 2.5, 5, 3, -1, {}},
        {"previous launch two days ago", 3, 2, 4, 0, 3, {}},
        {"streak day 7 reaches the last panel", 7, 1, 8, 6, 7, {7}},
        {"clock set back", -2, -2, 3, -1, -2, {}},
    };
    for (const auto& c : cases) {
        // The previous launch is placed by subtraction: 7 days of streak with 1 since the last
        // launch puts it on day 6 and the present on day 7.
        Rules::Streak s{kStart, kStart.AddDays(c.streakDays - c.sincePrevious), kStart.AddDays(c.streakDays), c.launchCount, c.lastRewarded, ""};
        auto t = Rules::Evaluate(s);
        EXPECT_EQ(t.rewardDay, c.rewardDay) << c.what;
        EXPECT_EQ(Claimable(t), c.claimable) << c.what;
    }
}

TEST(DailyRewardRules, EachNewSevenDayCycleStartsItsClaimsOnceAgain) {
    // Models a player who launches daily: the previous launch is one day back and the count is one
    // more than the day, so day 8 is launch 9.
    auto at = [](int day, int lastRewarded, const std::string& cycle) {
        return Rules::Evaluate({kStart, kStart.AddDays(day - 1), kStart.AddDays(day), day + 1, lastRewarded, cycle});
    };
    // Day 8 begins cycle 1: day 1 of it, and days 0 and 1 may be claimed though day 7 was.
    auto day8 = at(8, 7, "");
    // Day 8 is one past a multiple of seven, hence day 1 of its cycle. The passed lastRewarded of
    // 7 comes back as -1, which is what reopens days 0 and 1.
    EXPECT_EQ(day8.rewardDay, 1);
    EXPECT_TRUE(day8.resetDue);
    EXPECT_EQ(day8.lastRewarded, -1);
    EXPECT_EQ(Claimable(day8), (std::vector<int>{0, 1}));

    // Once the cycle is stored, later days of it keep what was claimed in it.
    auto day9 = at(9, 1, day8.cycle);
    EXPECT_FALSE(day9.resetDue);
    EXPECT_EQ(day9.cycle, day8.cycle);
    EXPECT_EQ(Claimable(day9), (std::vector<int>{2}));
    EXPECT_EQ(Claimable(at(9, 2, day8.cycle)), (std::vector<int>{})) << "a day claimed is not offered again";

    // Day 14 begins cycle 2 on its day 0, which only the first launch could claim.
    auto day14 = at(14, 6, day8.cycle);
    EXPECT_TRUE(day14.resetDue);
    EXPECT_EQ(day14.rewardDay, -1);
    EXPECT_EQ(Claimable(day14), (std::vector<int>{}));
    // Day 15 is day 1 of cycle 2. Day 0 is offered along with it, although it was not on day 14
    // itself.
    EXPECT_EQ(Claimable(at(15, -1, day14.cycle)), (std::vector<int>{0, 1}));
}

TEST(DailyRewardRules, ARestartedStreakKeepsLastRewardedUntilItsOwnCycleBegins) {
    const DateTime restart = kStart.AddDays(30);
    // Taken from day 20 of the old streak, to stand for the cycle stored before the break.
    std::string oldCycle = Rules::Evaluate({kStart, kStart.AddDays(19), kStart.AddDays(20), 21, 4, ""}).cycle;
    auto first = Rules::Evaluate({restart, restart.AddDays(-3), restart.AddHours(2), 22, 4, oldCycle});
    // The new streak is two hours old and no cycle of its own has begun, so the differing stored
    // cycle causes no reset yet.
    EXPECT_FALSE(first.resetDue);
    EXPECT_EQ(first.lastRewarded, 4);
    auto day8 = Rules::Evaluate({restart, restart.AddDays(7), restart.AddDays(8), 30, 4, oldCycle});
    EXPECT_TRUE(day8.resetDue) << "the new streak's first cycle is not the old one's";
    EXPECT_NE(day8.cycle, oldCycle);
}

TEST(DailyRewardsData, BuildDataHasEightDaysOfRisingRewards) {
    // PARLOR_TEST_ASSETS must be set, since a std::string cannot be built from a null pointer.
    std::ifstream in(std::string(std::getenv("PARLOR_TEST_ASSETS")) + "/economy/daily_rewards.json");
    ASSERT_TRUE(in);
    std::string error;
    auto rewards = ParseDailyRewards(nlohmann::json::parse(in), error);
    ASSERT_TRUE(rewards) << error;
    ASSERT_EQ(rewards->size(), 8u) << "days 0 to 7";
    for (size_t i = 1; i < rewards->size(); ++i) EXPECT_GT((*rewards)[i].reward, (*rewards)[i - 1].reward) << i;
    for (auto& r : *rewards) EXPECT_FALSE(r.panel.empty());

    // In order: no list at all, an entry without a reward, a reward of zero, and a panel that is
    // not a string.
    for (const char* bad : {R"({})", R"({"rewards":[{"panel":"icon/coin"}]})", R"({"rewards":[{"panel":"icon/coin","reward":0}]})",
                            R"({"rewards":[{"panel":3,"reward":10}]})"})
        EXPECT_FALSE(ParseDailyRewards(nlohmann::json::parse(bad), error)) << bad;
}
