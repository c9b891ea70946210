/*
 * Works out from the streak's dates which reward days can be claimed, without storing anything.
 * Evaluate fills a Today, and PanelFor reads it for one panel.
 */
#include "economy/daily_rewards/DailyRewardRules.h"

namespace Project::Scripts::Economy::DailyRewardRules {

int RewardDay(int streakDays, int launchCount) {
    int d = streakDays;
    // Day 7 stays 7, day 8 becomes 1, and day 14 becomes 0, which gives -1 unless launchCount is
    // 1.
    if (d >= 8) d %= 7;
    if (d != 0) return d;
    return launchCount == 1 ? 0 : -1;
}

int Cycle(int streakDays) { return streakDays >= 8 ? streakDays / 7 : 0; }

Today Evaluate(const Streak& s) {
    Today t;
    t.streakDays = (s.now - s.streakStart).Days();
    t.rewardDay = RewardDay(t.streakDays, s.launchCount);
    t.gap = (s.now - s.lastLaunch).Days();
    // A cycle is named by its streak and number, so a restarted streak starts its own cycles.
    int cycle = Cycle(t.streakDays);
    t.cycle = cycle == 0 ? "" : s.streakStart.ToIso() + "#" + std::to_string(cycle);
    t.resetDue = cycle != 0 && t.cycle != s.storedCycle;
    t.lastRewarded = t.resetDue ? -1 : s.storedLastRewarded;
    return t;
}

DayPanel PanelFor(const Today& t, int day) {
    if (t.gap > 1) return {};
    // With lastRewarded 1 and rewardDay 3, panels 0 and 1 are claimed and panels 2 and 3
    // claimable.
    return {t.lastRewarded >= day, t.lastRewarded < day && day <= t.rewardDay};
}

}  // namespace Project::Scripts::Economy::DailyRewardRules
