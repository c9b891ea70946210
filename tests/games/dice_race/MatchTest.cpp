#include "games/dice_race/Match.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using namespace DiceRace;

enum Kind { kLadder = 1, kSnake, kSlide, kOut, kExtraRuns };

// Positions 0..20. A ladder onto a snake's head makes a chain of two effects.
Track TestTrack() {
    Track t(21);
    t.Set(3, {kLadder, 9});
    t.Set(4, {kOut, 0, false, true});
    t.Set(5, {kLadder, 12});
    t.Set(12, {kSnake, 7, false, false, 2});
    t.Set(6, {kExtraRuns, 8, true});
    t.Set(14, {kSlide, 10});
    t.Set(17, {kSnake, 1, false, false, 8});
    return t;
}

// Rolls and settles for the active seat; returns who plays next (-1: nobody).
int Play(Match& m, int roll, int& leaderBoardCount) {
    RollOutcome out = m.Roll(roll);
    EXPECT_TRUE(out.accepted);
    m.Settle(leaderBoardCount);
    return out.next.passed ? out.next.seat : -1;
}

struct Script {
    const char* name;
    int seats;
    std::vector<int> rolls;         // each by the seat whose turn it is
    std::vector<int> nextSeats;     // who plays after each roll (-1: nobody)
    std::vector<int> positions;     // where each seat rests at the end
    std::vector<int> finishOrder;   // the ranking when the match ended, Classic
};

void PrintTo(const Script& s, std::ostream* os) { *os << s.name; }

class MatchScriptTest : public ::testing::TestWithParam<Script> {};

TEST_P(MatchScriptTest, PlaysTheScript) {
    const Script& s = GetParam();
    for (bool reversed : {false, true}) {
        Match m(TestTrack(), {.seats = s.seats, .reverseRanking = reversed});
        int leaderBoardCount = 0;
        std::vector<int> next;
        for (int roll : s.rolls) next.push_back(Play(m, roll, leaderBoardCount));
        EXPECT_EQ(next, s.nextSeats);
        for (int seat = 0; seat < s.seats; ++seat) EXPECT_EQ(m.seat(seat).position, s.positions[seat]) << "seat " << seat;
        if (s.finishOrder.empty()) continue;
        EXPECT_TRUE(m.decided());
        EXPECT_EQ(m.Roll(1).accepted, false) << "no roll once one seat is left";
        std::vector<int> expected = s.finishOrder;
        if (reversed) expected.assign(s.finishOrder.rbegin(), s.finishOrder.rend());
        EXPECT_EQ(m.End(true), expected);
        EXPECT_EQ(m.End(true), expected) << "a second end keeps the ranking";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rolls, MatchScriptTest,
    ::testing::Values(
        // Ladder 5 -> 12 ends on a snake's head, which bites down to 7.
        Script{"chain", 2, {5, 1}, {1, 0}, {7, 1}, {}},
        // Extra runs, a slide, a lost overshoot from 16, then seat 1 finishes exactly.
        Script{"overshoot_and_finish", 2, {6, 2, 6, 1, 6, 6, 5, 5}, {1, 0, 1, 0, 1, 0, 1, -1}, {16, 20}, {1, 0}},
        // Seat 1 finishes first: the turn goes to seat 2, which followed it; the last one left ranks last.
        Script{"follower_after_finish", 3, {1, 3, 2, 1, 6, 1, 1, 5, 1, 6, 1, 5}, {1, 2, 0, 1, 2, 0, 1, 2, 0, 2, 0, -1}, {20, 20, 11}, {1, 0, 2}},
        // The last seat in turn order finishes: the turn wraps to seat 0.
        Script{"wrap_after_finish", 3, {1, 1, 3, 1, 1, 6, 1, 1, 5}, {1, 2, 0, 1, 2, 0, 1, 2, 0}, {9, 9, 20}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MatchTest, OutcomeListsTheWalkAndEachEffectInOrder) {
    Match m(TestTrack(), {.seats = 2});
    RollOutcome out = m.Roll(5);
    ASSERT_TRUE(out.moved);
    ASSERT_EQ(out.moves.size(), 3u);
    EXPECT_EQ(out.moves[0], (Move{0, 5, {1, 2, 3, 4, 5}, std::nullopt})) << "a new token walks from its home spot to square 1 first";
    EXPECT_EQ(out.moves[1], (Move{5, 12, {12}, CellEffect{kLadder, 12}}));
    EXPECT_EQ(out.moves[2], (Move{12, 7, {7}, CellEffect{kSnake, 7, false, false, 2}}));
    EXPECT_EQ(out.restingSquare, 7);
    EXPECT_EQ(m.seat(0).position, 0) << "nothing moves before the token rests";
    EXPECT_EQ(m.ActiveSeat(), 0);
    int count = 0;
    m.Settle(count);
    EXPECT_EQ(m.seat(0).position, 7);

    m.Roll(1);
    m.Settle(count);
    out = m.Roll(6);  // seat 0 from 7 to 13: the walk re-centres on its own square first
    EXPECT_EQ(out.moves[0].waypoints, (std::vector<int>{7, 8, 9, 10, 11, 12, 13}));
}

TEST(MatchTest, WalkingEffectsAndTheWayHome) {
    Match m(TestTrack(), {.seats = 1});
    int count = 0;
    RollOutcome out = m.Roll(6);
    ASSERT_EQ(out.moves.size(), 2u);
    EXPECT_EQ(out.moves[1].waypoints, (std::vector<int>{6, 7, 8})) << "extra runs walk on square by square";
    m.Settle(count);

    Match home(TestTrack(), {.seats = 1});
    out = home.Roll(4);
    EXPECT_EQ(out.moves.back(), (Move{4, 0, {0}, CellEffect{kOut, 0, false, true}}));
    home.Settle(count);
    EXPECT_EQ(home.Roll(2).moves[0].waypoints, (std::vector<int>{1, 2})) << "back at its home spot, the next walk starts at square 1";
}

TEST(MatchTest, FinishIsPlacedAfterEarlierMatches) {
    Match m(TestTrack(), {.seats = 2});
    int leaderBoardCount = 2;  // counted since the scene was loaded, not per match
    // Seat 0: 1, 3 up to 9, 15, a lost 6, then 5 to the finish.
    for (int roll : {1, 1, 2, 1, 6, 1, 6, 6, 5}) Play(m, roll, leaderBoardCount);
    ASSERT_EQ(m.seat(0).position, 20);
    EXPECT_EQ(m.seat(0).winPosition, 3);
    EXPECT_EQ(leaderBoardCount, 3);
    EXPECT_EQ(m.playerLeaderboard(), (std::vector<int>{0}));
}

TEST(MatchTest, LostTurnsForfeitAgainstTheComputer) {
    for (bool reversed : {false, true}) {
        Match m(TestTrack(), {.seats = 2, .computerSeat = 1, .forfeitAt = 4, .reverseRanking = reversed});
        int count = 0;
        for (int missed = 0; missed < 3; ++missed) {
            TimeUp t = m.TurnRanOut(count);
            EXPECT_EQ(t.missedMoveIndex, missed);
            EXPECT_FALSE(t.forfeited);
            EXPECT_TRUE(t.next.computerRolls);
            EXPECT_EQ(Play(m, 1, count), 0);
        }
        TimeUp t = m.TurnRanOut(count);
        EXPECT_EQ(t.missedMoveIndex, 3);
        EXPECT_TRUE(t.forfeited);
        EXPECT_EQ(t.winPosition, 1);
        EXPECT_EQ(m.seat(1).winPosition, 1) << "the opponent is recorded as the finisher";
        EXPECT_FALSE(m.running());
        EXPECT_EQ(m.End(false), (std::vector<int>{1, 0})) << "a forfeit ranks the seat that walked away last, also in a reversed game";
        EXPECT_FALSE(m.TurnRanOut(count).accepted);
    }
}

TEST(MatchTest, LostTurnsOnlyPassTheTurnWhenNotCounted) {
    Match m(TestTrack(), {.seats = 3});
    int count = 0;
    std::vector<int> seats;
    for (int i = 0; i < 8; ++i) {
        TimeUp t = m.TurnRanOut(count);
        EXPECT_EQ(t.missedMoveIndex, -1);
        EXPECT_FALSE(t.forfeited);
        seats.push_back(t.next.seat);
    }
    EXPECT_EQ(seats, (std::vector<int>{1, 2, 0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(m.seat(0).exhaustCount, 0);
}

TEST(MatchTest, RefusesWhatComesOutOfTurn) {
    Match m(TestTrack(), {.seats = 2});
    int count = 0;
    EXPECT_EQ(m.Settle(count), 0) << "no roll to settle";
    ASSERT_TRUE(m.Roll(2).accepted);
    EXPECT_FALSE(m.Roll(3).accepted) << "a second roll while the first is animated";
    EXPECT_FALSE(m.TurnRanOut(count).accepted) << "the timer stands still during a move";
    m.Settle(count);
    EXPECT_EQ(m.seat(0).position, 2);
    EXPECT_EQ(m.Settle(count), 0);
    EXPECT_EQ(m.ActiveSeat(), 1);

    ASSERT_TRUE(m.Roll(4).accepted);
    m.Leave();
    m.Settle(count);
    EXPECT_EQ(m.seat(1).position, 0) << "a roll still animating when the match is left moves nothing";
    EXPECT_FALSE(m.Roll(1).accepted);
    EXPECT_TRUE(m.End(true).empty()) << "a left match has no ranking";
}

TEST(MatchTest, EffectsThatLoopStopAtTheRepeat) {
    Track t(11);
    t.Set(2, {kLadder, 6});
    t.Set(6, {kSnake, 2});
    t.Set(10, {kSnake, 1});  // the last square ends the race: no effect applies there
    t.Set(3, {kLadder, 40});  // off the track: ignored
    EffectChain chain = ResolveEffects(t, 2);
    EXPECT_TRUE(chain.loops);
    EXPECT_EQ(chain.moves.size(), 2u);
    EXPECT_TRUE(ResolveEffects(t, 10).moves.empty());
    EXPECT_TRUE(ResolveEffects(t, 3).moves.empty());
}

}  // namespace
