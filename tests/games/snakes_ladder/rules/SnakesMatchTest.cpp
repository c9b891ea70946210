/*
 * Plays whole matches on a small board to check that movement, effects, turn order and ranking
 * work together. MakeMatch sets up the seats and rules, PlayRolls feeds in the rolls and settles
 * each one, and End gives the ranking. The finish counter belongs to the caller and is passed into
 * every settling or lost turn, so a test can start it as if earlier matches had been played.
 */
#include "games/snakes_ladder/rules/SnakesMatch.h"

#include <gtest/gtest.h>

#include <ostream>

#include "games/snakes_ladder/rules/MatchTypes.h"

namespace {

using namespace Snakes_Ladder::Scripts::Rules;

// Ladder 2 -> 96 and a snake 99 -> 5 (snakeId 3): two rolls take a token near the end.
Board NearEnd() { return MakeBoard("near-end", 0, {{2, 96}}, {{99, 5, 3}}, {}); }

// Plays rolls for whoever's turn it is; returns the seat after each roll (-1: nobody).
std::vector<int> PlayRolls(DiceRace::Match& m, const std::vector<int>& rolls, int& leaderBoardCount) {
    std::vector<int> next;
    for (int roll : rolls) {
        const DiceRace::RollOutcome out = m.Roll(roll);
        // A refused roll is reported but does not stop the script, so the list of seats keeps one
        // entry for each roll.
        EXPECT_TRUE(out.accepted) << "roll " << roll;
        m.Settle(leaderBoardCount);
        // The -1 marks a roll after which nobody plays on, as when the first finish leaves only
        // one seat in a match of two.
        next.push_back(out.next.passed ? out.next.seat : -1);
    }
    return next;
}

struct Script {
    const char* name;
    int seats, gameMode, gameType;
    std::vector<int> rolls;
    std::vector<int> nextSeats;
    std::vector<int> ranking;  // empty: the match is still on
};

// GoogleTest finds this by its name and uses it to print a parameter; otherwise it would dump the
// raw bytes of the struct.
void PrintTo(const Script& s, std::ostream* os) { *os << s.name; }

class SnakesMatchScript : public ::testing::TestWithParam<Script> {};

TEST_P(SnakesMatchScript, PlaysTheRolls) {
    const Script& s = GetParam();
    DiceRace::Match m = MakeMatch(NearEnd(), s.seats, s.gameMode, s.gameType);
    int leaderBoardCount = 0;
    EXPECT_EQ(PlayRolls(m, s.rolls, leaderBoardCount), s.nextSeats);
    // End is called only for scripts that play the match to its finish.
    if (!s.ranking.empty()) {
        EXPECT_EQ(m.End(true), s.ranking);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rolls, SnakesMatchScript,
    ::testing::Values(
        // Seat 0 climbs to 96, seat 1 walks; from 96 a 5 is lost, a 4 finishes; a 6 gives no extra turn.
        Script{"classic_first_to_finish_wins", 2, kLocalMatch, kClassic, {2, 6, 5, 6, 4}, {1, 0, 1, 0, -1}, {0, 1}},
        Script{"adder_first_to_finish_ranks_last", 2, kLocalMatch, kAdder, {2, 6, 4}, {1, 0, -1}, {1, 0}},
        Script{"plt_plays_by_classic_rules", 2, kLocalMatch, kPlt, {2, 6, 4}, {1, 0, -1}, {0, 1}},
        // 99 is a snake's head: the token rests on its tail, 5.
        Script{"snake_below_the_finish", 2, kLocalMatch, kClassic, {2, 1, 3, 1}, {1, 0, 1, 0}, {}},
        // Seats are kept within 2..4; against the computer there are always two, seat 1 rolling itself.
        Script{"four_seats_at_most", 6, kLocalMatch, kClassic, {1, 1, 1, 1}, {1, 2, 3, 0}, {}},
        Script{"computer_match_has_two_seats", 4, kAgainstComputer, kClassic, {1, 1}, {1, 0}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SnakesMatchTest, TheSnakeRestsTheTokenOnItsTail) {
    DiceRace::Match m = MakeMatch(NearEnd(), 2, kLocalMatch, kClassic);
    int count = 0;
    // Seat 0 goes from 2 up to 96 and seat 1 walks to 1, so the next roll is seat 0's: 96 + 3 =
    // 99.
    PlayRolls(m, {2, 1}, count);
    const DiceRace::RollOutcome out = m.Roll(3);
    // The walk is the first move and the snake the second; the lines below index the second one.
    ASSERT_EQ(out.moves.size(), 2u);
    EXPECT_EQ(KindOf(*out.moves[1].effect), EffectKind::Snake);
    EXPECT_EQ(out.moves[1].effect->detail, 3) << "the snakeId picks the bite animation";
    EXPECT_EQ(out.restingSquare, 5);
}

TEST(SnakesMatchTest, LostTurnsCountOnlyAgainstTheComputerAndTheFourthForfeits) {
    for (int gameType : {kClassic, kAdder}) {
        DiceRace::Match local = MakeMatch(NearEnd(), 2, kLocalMatch, gameType);
        int count = 0;
        // Eight lost turns in a row do not forfeit a local match, and the seat's count stays at 0.
        for (int i = 0; i < 8; ++i) EXPECT_FALSE(local.TurnRanOut(count).forfeited);
        EXPECT_EQ(local.seat(0).exhaustCount, 0);

        DiceRace::Match vs = MakeMatch(NearEnd(), 2, kAgainstComputer, gameType);
        count = 5;  // finishes of earlier matches
        DiceRace::TimeUp t;
        // The last round of this loop has to bring the forfeit; a forfeit in an earlier round
        // would make a later check of missedMoveIndex or the turn fail.
        for (int lost = 0; lost < kForfeitAt; ++lost) {
            t = vs.TurnRanOut(count);
            // The index counts from 0, so the first lost turn reports 0.
            EXPECT_EQ(t.missedMoveIndex, lost);
            if (!t.forfeited) {
                EXPECT_TRUE(t.next.computerRolls);
                // Rolls a 1 for the computer, which hands the turn back to seat 0 so that the next
                // lost turn is the player's again.
                PlayRolls(vs, {1}, count);
            }
        }
        EXPECT_TRUE(t.forfeited);
        // The place continues the running counter: 5 earlier finishes + 1 = 6, even though this is
        // the first place in this match.
        EXPECT_EQ(vs.seat(1).winPosition, 6);
        // With false the ranking is not turned round for Adder, as it is after a normal finish
        // with true.
        EXPECT_EQ(vs.End(false), (std::vector<int>{1, 0})) << "the computer ranks first, also in Adder; gameType " << gameType;
    }
}

TEST(SnakesMatchTest, EffectSoundsAndFinishSounds) {
    EXPECT_STREQ(EffectSound(EffectKind::Snake), "SnakeHiss");
    EXPECT_STREQ(EffectSound(EffectKind::Ladder), "LadderClimbing");
    EXPECT_STREQ(EffectSound(EffectKind::Slide), "Slide");
    EXPECT_STREQ(FinishSound(kClassic), "InHome");
    EXPECT_STREQ(FinishSound(kAdder), "LoseSound");
    EXPECT_STREQ(FinishSound(kPlt), "");
}

}  // namespace
