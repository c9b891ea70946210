#include "games/dice_race/RaceDirector.h"

#include <gtest/gtest.h>

namespace {

using namespace DiceRace;

enum Kind { kLadder = 1, kSnake };

// Positions 0..10: a ladder from 2 onto a snake's head at 6 that sends the token to 4.
Match TwoSeats() {
    Track t(11);
    t.Set(2, {kLadder, 6});
    t.Set(6, {kSnake, 4});
    return Match(t, {.seats = 2});
}

TEST(RaceDirector, EachArrivalIsAnsweredWithTheNextMoveUntilTheTokenRestsAndSettles) {
    RaceDirector d;
    d.Start(TwoSeats());
    const RollOutcome* out = d.Roll(2);
    ASSERT_TRUE(out && out->moved);
    ASSERT_EQ(out->moves.size(), 3u) << "the walk, the ladder, the snake";
    EXPECT_FALSE(d.Arrived(1).accepted) << "the other seat's token has nothing to report";

    auto a = d.Arrived(0);
    ASSERT_TRUE(a.accepted && !a.rests);
    EXPECT_EQ(a.next->effect->kind, kLadder);
    a = d.Arrived(0);
    ASSERT_TRUE(a.accepted && !a.rests);
    EXPECT_EQ(a.next->effect->kind, kSnake);
    a = d.Arrived(0);
    EXPECT_TRUE(a.rests);
    EXPECT_FALSE(a.finished);
    EXPECT_EQ(d.match().seat(0).position, 0) << "nothing changes before the roll settles";
    const TurnPass pass = d.Settle();
    EXPECT_TRUE(pass.passed);
    EXPECT_EQ(pass.seat, 1);
    EXPECT_EQ(d.match().seat(0).position, 4);
    EXPECT_FALSE(d.Arrived(0).accepted) << "a late report after the settle moves nothing";
    EXPECT_FALSE(d.Settle().passed) << "nor does a second settle";
}

TEST(RaceDirector, AFinishEndsATwoSeatMatchAndTheCountIsKeptOnlyWhenTheGameSaysSo) {
    for (bool keep : {false, true}) {
        RaceDirector d;
        for (int match = 0; match < 2; ++match) {
            d.Start(TwoSeats(), keep);
            // Seat 0 walks 3 + 6 = 9 (the ladder at 2 is passed over), then the exact 1 to 10.
            for (int roll : {3, 1, 6, 1}) {
                ASSERT_TRUE(d.Roll(roll)) << roll;
                while (!d.Arrived(d.rolling()->seat).rests) {
                }
                d.Settle();
            }
            const RollOutcome* out = d.Roll(1);
            ASSERT_TRUE(out);
            const auto a = d.Arrived(0);
            EXPECT_TRUE(a.finished && a.matchOver);
            EXPECT_EQ(a.finishCount, keep ? match : 0) << "finishes counted before this one";
            EXPECT_FALSE(d.Settle().passed) << "no turn follows the last finish";
            EXPECT_EQ(d.End(true), (std::vector<int>{0, 1}));
            d.Clear();
        }
    }
}

TEST(RaceDirector, ARollThatCannotMoveIsSettledByTheGameAndALostTurnPasses) {
    RaceDirector d;
    d.Start(TwoSeats());
    ASSERT_TRUE(d.Roll(5));
    while (!d.Arrived(0).rests) {
    }
    d.Settle();
    const TimeUp t = d.TurnRanOut();
    EXPECT_TRUE(t.accepted);
    EXPECT_EQ(t.next.seat, 0) << "seat 1's turn ran out";
    const RollOutcome* out = d.Roll(6);  // 5 + 6 passes the last square: the token stays
    ASSERT_TRUE(out);
    EXPECT_FALSE(out->moved);
    EXPECT_FALSE(d.TurnRanOut().accepted) << "no lost turn while a roll waits to settle";
    EXPECT_EQ(d.Settle().seat, 1);
    EXPECT_EQ(d.match().seat(0).position, 5);
}

}  // namespace
