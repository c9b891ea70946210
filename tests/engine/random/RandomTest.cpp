/*
 * Pins down the random generator, which is one global state reached through static calls. Tests
 * seed it and compare draws: against fixed numbers, against a second run with the same seed, and
 * against the bounds asked for. The last test covers the queue of forced integers, which Range
 * uses up before it turns to the generator.
 */
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

using engine::Random;

class RandomTest : public ::testing::Test {
protected:
    // The queue is shared by the whole process, so a leftover value would replace a draw in the
    // next test.
    void SetUp() override { Random::ClearQueue(); }
    void TearDown() override { Random::ClearQueue(); }

    // Mixes int, float and unit draws, so two equal lists also show that the different kinds
    // advance the generator in step.
    static std::vector<double> Draws() {
        std::vector<double> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(Random::Range(0, 1000));
            out.push_back(Random::Range(-2.5f, 2.5f));
            out.push_back(Random::value());
        }
        return out;
    }
};

TEST_F(RandomTest, KnownSequenceForASeedOnEveryPlatform) {
    // xoshiro256** seeded through splitmix64: these numbers pin the generator itself.
    Random::Seed(42);
    EXPECT_EQ(Random::NextU64(), 0x15780b2e0c2ec716ull);
    EXPECT_EQ(Random::NextU64(), 0x6104d9866d113a7eull);
    EXPECT_EQ(Random::NextU64(), 0xae17533239e499a1ull);
    Random::Seed(42);
    // Pins the mapping from raw output to a range as well. A change there would alter seeded games
    // even with the generator itself intact.
    EXPECT_EQ(Random::Range(1, 7), 1);
    EXPECT_EQ(Random::Range(1, 7), 1);
    EXPECT_EQ(Random::Range(1, 7), 6);
}

TEST_F(RandomTest, SameSeedSameDrawsDifferentSeedDifferentDraws) {
    Random::Seed(7);
    auto a = Draws();
    Random::Seed(7);
    EXPECT_EQ(Draws(), a);
    Random::Seed(8);
    EXPECT_NE(Draws(), a);
}

TEST_F(RandomTest, RangesStayInsideTheirBoundsAndCoverThem) {
    Random::Seed(1);
    std::vector<int> hits(6);
    for (int i = 0; i < 6000; ++i) {
        int face = Random::Range(1, 7);
        ASSERT_GE(face, 1);
        ASSERT_LT(face, 7);
        ++hits[face - 1];
    }
    // 6000 draws over 6 faces average 1000 each. The fixed seed makes the counts repeatable, so
    // this cannot fail by chance.
    for (int h : hits) EXPECT_GT(h, 800);  // about 1000 each

    // An empty or reversed int range gives its first bound instead of failing.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    for (int i = 0; i < 1000; ++i) {
        // The width of this range, 4294967295, does not fit in an int, so computing it in int
        // would overflow.
        int wide = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
        float f = Random::Range(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 1.5f);
        // Reversed float bounds still span the interval, unlike reversed int bounds. The upper
        // float bound is also allowed as a result, where the int one is excluded.
        float r = Random::Range(3.0f, -3.0f);
        ASSERT_GE(r, -3.0f);
        ASSERT_LE(r, 3.0f);
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST_F(RandomTest, QueuedDrawsComeFirstAndAreClampedIntoTheRange) {
    Random::Seed(99);
    // The sequence an untouched generator gives for this seed, kept for the comparison at the end.
    std::vector<int> expected;
    for (int i = 0; i < 3; ++i) expected.push_back(Random::Range(0, 100));

    Random::Seed(99);
    Random::QueueInts({6, 0, 9, 3});
    EXPECT_EQ(Random::QueuedCount(), 4u);
    Random::value();  // float draws leave the queue alone
    EXPECT_EQ(Random::QueuedCount(), 4u);
    EXPECT_EQ(Random::Range(1, 7), 6);  // inside: as-is
    EXPECT_EQ(Random::Range(1, 7), 1);  // below: clamped to min
    EXPECT_EQ(Random::Range(1, 7), 6);  // above: clamped to max - 1
    // Three of the four queued values are used up, leaving the 3.
    EXPECT_EQ(Random::QueuedCount(), 1u);
    Random::ClearQueue();
    EXPECT_EQ(Random::QueuedCount(), 0u);

    // Queued values do not consume the generator, so a forced run does not shift later draws.
    Random::Seed(99);
    Random::QueueInts({42});
    EXPECT_EQ(Random::Range(0, 100), 42);
    // The forced 42 came first, yet the draws after it match the sequence from the start of the
    // seed.
    for (int e : expected) EXPECT_EQ(Random::Range(0, 100), e);
}
