/*
 * Follows the daily rewards through first launch, a new cycle and a long absence. The tests move
 * time with Relaunch, whose argument is in hours, then compare three views of the same state: the
 * controller's claimable list, the LastRewarded preference and the claim buttons. LastRewarded is
 * -1 before a first claim and afterwards holds the day last claimed.
 */
#include <gtest/gtest.h>

#include "engine/time/DateTime.h"
#include "tests/scenarios/economy/EconomyDriver.h"

using namespace economy_testing;

namespace {
json Claimable(AppHarness& app) { return State(app, "DailyRewardsController")["claimable"]; }

// A claim returns to the menu by itself after half a second, so callers must open the rewards
// screen again before looking at it.
void Claim(AppHarness& app, int day) {
    app.Ok("tap", {{"target", "DailyRewardsController.OnClaim:" + std::to_string(day)}});
    app.Ok("wait", {{"for", {{"screen", "Base:BaseMenu"}}}, {"timeout", 1}});
}

// Leaves the base scene for a game and comes back, so the screens' content is made anew.
void ReenterBase(AppHarness& app) {
    app.Ok("tap", {{"target", "BaseMenuController.OnSnakeLadderClicked"}});
    // The scene and its screen are waited for in turn, since the tap on the game's back button
    // needs that menu to be up.
    app.Ok("wait", {{"for", {{"scene", "Snakes_Ladder"}}}, {"timeout", 10}});
    app.Ok("wait", {{"for", {{"screen", "Snakes_Ladder:MainMenu"}}}, {"timeout", 5}});
    app.Ok("tap", {{"target", "MainMenu.OnBack"}});
    app.Ok("wait", {{"for", {{"scene", "Base"}}}, {"timeout", 10}});
    app.Ok("wait", {{"for", {{"screen", "Base:BaseMenu"}}}, {"timeout", 5}});
}
}  // namespace

TEST(DailyRewardsScenario, TheFirstLaunchClaimsDayZeroOnceAndReturnsToTheMenuHalfASecondLater) {
    AppHarness app;
    app.Ok("step", {{"frames", 2}});
    app.Ok("tap", {{"target", "BaseScreenManager.OnWelcomeOfferClose"}});
    app.Ok("wait", {{"for", {{"screen", "Base:DailyRewards"}}}, {"timeout", 3}});
    app.Ok("step", {{"frames", 2}});
    json s = State(app, "DailyRewardsController");
    EXPECT_EQ(s["RewardDay"], 0);
    EXPECT_EQ(s["LastRewarded"], -1);
    EXPECT_EQ(s["claimable"], json::array({0}));
    EXPECT_FALSE(app.Ok("find", {{"target", "DailyRewardsController.OnClaim:1"}})["active"].get<bool>());
    // Drops what startup logged and sent, so the checks below see only the effects of the claim.
    app.Ok("log.take");
    app.Ok("events.take");

    app.Ok("tap", {{"target", "DailyRewardsController.OnClaim:0"}});
    // Day 0 pays 100 on top of the starting 2500.
    EXPECT_EQ(Coins(app), 2600);
    EXPECT_EQ(Pref(app, "LastRewarded"), 0);
    EXPECT_FALSE(app.Ok("find", {{"target", "DailyRewardsController.OnClaim:0"}})["active"].get<bool>()) << "one claim per press";
    EXPECT_TRUE(app.Ok("find", {{"target", "day0/claimedMark"}})["active"].get<bool>());
    EXPECT_EQ(app.Ok("events.take")["events"].back()["name"], "OnDailyRewardClaimed");
    json lines = app.Ok("log.take")["lines"];
    bool saved = false;
    for (auto& l : lines) saved = saved || l["text"] == "Rewarded Day Saved : 0";
    EXPECT_TRUE(saved) << lines.dump();
    // 0.4 seconds is still before the half-second return and 0.6 in total is after it, so the two
    // checks bracket the delay.
    app.Ok("advance", {{"seconds", 0.4}});
    EXPECT_EQ(BaseScreen(app), "DailyRewards");
    app.Ok("advance", {{"seconds", 0.2}});
    EXPECT_EQ(BaseScreen(app), "BaseMenu");

    Open(app, "BaseMenuController.OnDailyRewardClick", "DailyRewards");
    EXPECT_EQ(Claimable(app), json::array());
    EXPECT_EQ(Coins(app), 2600);
}

TEST(DailyRewardsScenario, ANewCycleResetsOnceAndReenteringTheBaseOffersNoSecondClaim) {
    AppHarness app;
    PastFirstStart(app);
    // The streak began eight days before tomorrow's launch; its first cycle was claimed to the end.
    const auto start = engine::DateTime::FromParts(2026, 12, 14, 10, 0, 0);
    // Both values must be stored before the relaunch, so that the next launch starts out with this
    // streak.
    app.Ok("prefs.set", {{"key", "DailyStreakStartTime"}, {"type", "string"}, {"value", start.ToString()}});
    app.Ok("prefs.set", {{"key", "LastRewarded"}, {"type", "int"}, {"value", 7}});
    // Twenty hours on from the morning of 22 December is early on the 23rd, eight full days after
    // the streak began.
    app.Relaunch(20);
    app.Ok("step", {{"frames", 2}});

    json s = State(app, "DailyRewardsController");
    EXPECT_EQ(s["RewardDay"], 1);
    // Although LastRewarded is still 7, the list is already worked out as for a new cycle, in
    // which nothing has been claimed.
    EXPECT_EQ(s["claimable"], json::array({0, 1}));
    EXPECT_EQ(Pref(app, "LastRewarded"), 7) << "reading the state stores nothing";

    Open(app, "BaseMenuController.OnDailyRewardClick", "DailyRewards");
    EXPECT_EQ(Pref(app, "LastRewarded"), -1) << "showing the new cycle's panels resets it";
    Claim(app, 1);
    EXPECT_EQ(Coins(app), 2500 + 150);

    Open(app, "BaseMenuController.OnDailyRewardClick", "DailyRewards");
    // Claiming day 1 also gives up day 0: LastRewarded is now 1, and earlier days are no longer
    // offered.
    EXPECT_EQ(Claimable(app), json::array());
    app.Ok("back");
    // Rebuilding the screens runs the panel setup again within the same cycle. A second reset to
    // -1 here would let the player claim the same days twice.
    ReenterBase(app);
    Open(app, "BaseMenuController.OnDailyRewardClick", "DailyRewards");
    EXPECT_EQ(Claimable(app), json::array()) << "the same cycle is never reset twice";
    EXPECT_EQ(Pref(app, "LastRewarded"), 1);
    EXPECT_FALSE(app.Ok("find", {{"target", "DailyRewardsController.OnClaim:0"}})["active"].get<bool>());

    app.Relaunch(24);  // streak day 9
    app.Ok("step", {{"frames", 2}});
    Open(app, "BaseMenuController.OnDailyRewardClick", "DailyRewards");
    EXPECT_EQ(Claimable(app), json::array({2}));
    Claim(app, 2);
    EXPECT_EQ(Coins(app), 2650 + 200);
}

TEST(DailyRewardsScenario, NoClaimAfterTwoDaysAway) {
    AppHarness app;
    PastFirstStart(app);
    // PastFirstStart leaves day 0 unclaimed, so the empty list comes from the 49 hours away and
    // not from an earlier claim.
    app.Relaunch(49);
    app.Ok("step", {{"frames", 2}});
    Open(app, "BaseMenuController.OnDailyRewardClick", "DailyRewards");
    EXPECT_EQ(Claimable(app), json::array());
    for (int day = 0; day < 8; ++day)
        EXPECT_FALSE(app.Ok("find", {{"target", "DailyRewardsController.OnClaim:" + std::to_string(day)}})["active"].get<bool>()) << day;
}
