#include <gtest/gtest.h>

#include "games/ludo/rules/OutcomeSequence.h"

using namespace LudoRules;
using Offered = OutcomeSequence::Offered;

namespace {
MatchOutcome At(std::uint64_t seq, int code = kEventTurn) { return {code, 0, seq, TurnNow::From({{"seat", 1}, {"phase", "roll"}})}; }
std::vector<std::uint64_t> Drain(OutcomeSequence& m) {
    std::vector<std::uint64_t> out;
    while (auto o = m.Next()) {
        out.push_back(o->seq);
        m.Applied(*o);
    }
    return out;
}
}  // namespace

TEST(LudoOutcomeSequence, OutcomesApplyInOrderOnceAndAGapWaitsForTheWholeMatch) {
    OutcomeSequence m;
    EXPECT_EQ(m.Offer(At(1)), Offered::Queued);
    EXPECT_EQ(m.Offer(At(2)), Offered::Queued);
    EXPECT_EQ(m.Offer(At(2)), Offered::Duplicate) << "a late copy";
    EXPECT_EQ(Drain(m), (std::vector<std::uint64_t>{1, 2}));
    EXPECT_EQ(m.turn().seat, 1);
    EXPECT_EQ(m.turn().phase, TurnPhase::Roll);
    EXPECT_EQ(m.Offer(At(1)), Offered::Duplicate) << "already applied";

    EXPECT_EQ(m.Offer(At(5)), Offered::Gap) << "3 and 4 never came";
    EXPECT_TRUE(m.awaitingState());
    EXPECT_FALSE(m.Next()) << "nothing applies while the state is awaited";
    EXPECT_EQ(m.Offer(At(6)), Offered::Queued);
    EXPECT_EQ(m.Offer(At(7)), Offered::Queued);
    // The state covers up to 5: 6 and 7 follow it.
    m.StateArrived(5, TurnNow::From({{"seat", 0}, {"phase", "move"}, {"movable", {2, 3}}}));
    EXPECT_EQ(m.turn().movable, (std::vector<int>{2, 3}));
    EXPECT_EQ(Drain(m), (std::vector<std::uint64_t>{6, 7}));
    EXPECT_EQ(m.last(), 7u);
}

TEST(LudoOutcomeSequence, AStateAnsweredBeforeSomeOutcomesDropsThoseItCoversAndThosePastAnotherGap) {
    OutcomeSequence m;
    m.AwaitState();  // the game screen asks as it opens
    for (std::uint64_t s : {3, 4, 6}) EXPECT_EQ(m.Offer(At(s)), Offered::Queued);
    m.StateArrived(3, {});
    EXPECT_EQ(Drain(m), (std::vector<std::uint64_t>{4})) << "3 is in the state; 6 comes after a gap";
    EXPECT_EQ(m.Offer(At(6)), Offered::Gap);
    EXPECT_EQ(TurnNow::From(nullptr).phase, TurnPhase::NotStarted);
    EXPECT_EQ(TurnNow::From({{"phase", "flying"}}).phase, TurnPhase::NotStarted);
}
