#include "games/snakes_ladder/rules/TurnOrder.h"

#include <gtest/gtest.h>

#include "games/snakes_ladder/rules/MatchTypes.h"

namespace {

using namespace Snakes_Ladder::Scripts::Rules;

// A local match played as a script: 'p' the active seat's move ends on a plain
// square, 'f' it reaches square 100 (the finish is recorded, then the plain
// arrival passes the turn). `turns` is the seat playing after each step.
struct Script {
    int seats;
    const char* steps;
    std::vector<int> turns;
    std::vector<int> classicRanking;
};

class TurnOrderScriptTest : public ::testing::TestWithParam<Script> {};

TEST_P(TurnOrderScriptTest, TurnGoesToTheSeatThatFollowedTheFinisher) {
    const Script& s = GetParam();
    for (int gameType : {kClassic, kAdder}) {
        TurnOrder order = TurnOrder::Init(s.seats, kLocalMatch);
        int leaderBoardCount = 0;
        std::vector<int> turns;
        ASSERT_EQ(order.GetActivePlayer(), 0);
        for (const char* step = s.steps; *step; ++step) {
            if (*step == 'f') order.HandleFindIndex100(leaderBoardCount);
            order.TogglePlayer();
            turns.push_back(order.GetActivePlayer());
        }
        EXPECT_EQ(turns, s.turns) << s.steps;
        EXPECT_TRUE(order.IsLastPlayerLeft());
        EXPECT_EQ(leaderBoardCount, s.seats - 1);

        std::vector<int> expected = s.classicRanking;
        if (gameType == kAdder) expected.assign(s.classicRanking.rbegin(), s.classicRanking.rend());
        EXPECT_EQ(order.ShowWinScreen(true, gameType), expected) << "gameType " << gameType;
    }
}

INSTANTIATE_TEST_SUITE_P(Seats, TurnOrderScriptTest,
                         ::testing::Values(
                             // Seat 1 finishes last in the turn order: the turn wraps to seat 0.
                             Script{2, "pf", {1, 0}, {1, 0}},
                             // Seat 0 finishes first; then seat 2, the last index, wraps to seat 1.
                             Script{3, "fpf", {1, 2, 1}, {0, 2, 1}},
                             // After seat 2 of 4 finishes, seat 3 plays, not seat 0.
                             Script{4, "ppfppfpf", {1, 2, 3, 0, 1, 3, 0, 3}, {2, 1, 0, 3}}),
                         [](const ::testing::TestParamInfo<Script>& info) {
                             return std::to_string(info.param.seats) + "_seats_" + info.param.steps;
                         });

TEST(TurnOrderTest, RecordsFinishingPlacesAndSixesGiveNoExtraTurn) {
    TurnOrder order = TurnOrder::Init(3, kLocalMatch);
    int leaderBoardCount = 0;
    order.TogglePlayer();  // seat 0 rolled a 6: still seat 1 next
    EXPECT_EQ(order.GetActivePlayer(), 1);
    order.HandleFindIndex100(leaderBoardCount);
    EXPECT_EQ(order.seats[1].winPosition, 1);
    EXPECT_EQ(order.seats[0].winPosition, 0);
    EXPECT_EQ(order.activePlayers, (std::vector<int>{0, 2}));
    EXPECT_EQ(order.playerLeaderboard, std::vector<int>{1});
}

TEST(TurnOrderTest, AgainstTheComputerNoTurnFollowsTheFirstFinish) {
    TurnOrder order = TurnOrder::Init(4, kAgainstComputer);
    EXPECT_EQ(order.totalPlayers, 2);
    const TurnPass toComputer = order.TogglePlayer();
    EXPECT_TRUE(toComputer.startComputerRoll);
    EXPECT_FALSE(order.TogglePlayer().startComputerRoll);

    int leaderBoardCount = 0;
    order.HandleFindIndex100(leaderBoardCount);
    EXPECT_FALSE(order.TogglePlayer().passed);
    EXPECT_EQ(order.ShowWinScreen(true, kClassic), (std::vector<int>{0, 1}));
}

TEST(TurnOrderTest, ATimerForfeitRanksTheForfeitingSeatLastInEveryGameType) {
    for (int gameType : {kClassic, kAdder, kPlt}) {
        TurnOrder order = TurnOrder::Init(2, kAgainstComputer);
        int leaderBoardCount = 5;  // finishes of earlier matches
        order.ForfeitCurrentPlayer(leaderBoardCount);  // seat 0, the player, ran out of turns
        EXPECT_EQ(order.seats[1].winPosition, 6);
        EXPECT_EQ(order.playerLeaderboard, std::vector<int>{1});
        EXPECT_EQ(order.ShowWinScreen(false, gameType), (std::vector<int>{1, 0})) << "gameType " << gameType;
    }
}

TEST(TurnOrderTest, EndingTheMatchTwiceKeepsTheRanking) {
    TurnOrder order = TurnOrder::Init(2, kLocalMatch);
    int leaderBoardCount = 0;
    order.HandleFindIndex100(leaderBoardCount);
    const std::vector<int> first = order.ShowWinScreen(true, kClassic);
    EXPECT_EQ(order.ShowWinScreen(true, kClassic), first);
    EXPECT_EQ(order.playerLeaderboard.size(), 2u);
    EXPECT_FALSE(order.TogglePlayer().passed);
}

TEST(TurnOrderTest, FinishSoundFollowsTheGameType) {
    EXPECT_STREQ(FinishSound(kClassic), "InHome");
    EXPECT_STREQ(FinishSound(kAdder), "LoseSound");
    EXPECT_STREQ(FinishSound(kPlt), "");
}

}  // namespace
