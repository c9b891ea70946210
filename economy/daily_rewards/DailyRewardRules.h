#pragma once
#include <string>

#include "engine/time/DateTime.h"

namespace Project::Scripts::Economy::DailyRewardRules {

// What the store and the profile say about the streak at one moment.
struct Streak {
    engine::DateTime streakStart;  // the profile's DailyStreakStartTime
    engine::DateTime lastLaunch;   // the previous launch
    engine::DateTime now;
    int launchCount = 0;
    int storedLastRewarded = -1;
    std::string storedCycle;  // the cycle the stored LastRewarded belongs to
};

// The streak read at one moment; reading it changes nothing.
struct Today {
    int streakDays = 0;    // whole days since the streak began (negative if the clock went back)
    int rewardDay = -1;    // the furthest day that may be claimed now, or -1
    int gap = 0;           // whole days since the previous launch
    std::string cycle;     // mark of the seven-day cycle now running; empty in the first one
    bool resetDue = false; // a new cycle began: its claims start again from -1
    int lastRewarded = -1; // the last day claimed in this cycle
};

// The day index a streak day allows: from day 8 on the streak runs in cycles of seven.
// Day 0 of a cycle only counts on the very first launch.
int RewardDay(int streakDays, int launchCount);
// From day 8 on, the cycle each day belongs to: days 8-13 are cycle 1, 14-20 cycle 2, ...
int Cycle(int streakDays);
Today Evaluate(const Streak& s);

struct DayPanel {
    bool claimed = false;
    bool claimable = false;
};
// How panel i shows: after a gap of two days or more no claim is offered and no mark shown.
DayPanel PanelFor(const Today& t, int day);

}  // namespace Project::Scripts::Economy::DailyRewardRules
