#include <gtest/gtest.h>

#include "games/ludo/rules/MatchFrame.h"

using namespace LudoRules;

TEST(LudoMatchFrame, PrizesByPlayerCountAndPlace) {
    struct Case {
        int players, first, second;
    };
    for (Case c : {Case{2, 1000, 0}, Case{3, 1000, 500}, Case{4, 1500, 500}}) {
        Prizes p = PrizesFor(c.players, 500);
        EXPECT_EQ(p.firstPlacePrize, c.first) << c.players;
        EXPECT_EQ(p.secondPlacePrize, c.second) << c.players;
        EXPECT_EQ(PrizeForPlace(1, p), c.first);
        EXPECT_EQ(PrizeForPlace(2, p), c.second);
        EXPECT_EQ(PrizeForPlace(3, p), 0);
    }
}

TEST(LudoMatchFrame, SeatsSortByIdAndEveryClientSeesTheSameBoardTurned) {
    EXPECT_EQ(SortedIds({"p2", "_BOT1", "P9", "p10"}), (std::vector<std::string>{"P9", "_BOT1", "p10", "p2"}));
    // Two players sit on the diagonal; each client draws its own corner at the bottom.
    EXPECT_EQ(QuarterOf(1, 2), 2);
    EXPECT_EQ(QuarterOf(2, 3), 2);
    for (int players : {2, 3, 4})
        for (int me = 0; me < players; ++me)
            for (int other = 0; other < players; ++other) {
                int v = VisualSeat(QuarterOf(other, players), QuarterOf(me, players));
                EXPECT_EQ(v == 0, other == me);
                // The same pair of seats is the same quarter turn apart from either side.
                int back = VisualSeat(QuarterOf(me, players), QuarterOf(other, players));
                EXPECT_EQ((v + back) % 4, 0);
            }
}

TEST(LudoMatchFrame, TurnPassesToTheNextSeatStillPlaying) {
    EXPECT_EQ(NextActive(0, {true, true, true, true}), 1);
    EXPECT_EQ(NextActive(3, {true, true, true, true}), 0);
    EXPECT_EQ(NextActive(0, {true, false, false, true}), 3);
    EXPECT_EQ(NextActive(1, {false, false, true, false}), 2);
}

