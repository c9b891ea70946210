/*
 * Checks what happens when a token arrives on a square with an effect: ResolveArrival follows
 * snakes, slides and ladders one after another to the resting square, EffectAt decides which
 * effect counts, and a loop is reported.
 */
#include "games/snakes_ladder/rules/EffectChain.h"

#include <gtest/gtest.h>

#include "games/snakes_ladder/rules/SnakesMatch.h"

namespace {

using namespace Snakes_Ladder::Scripts::Rules;

// A ladder 8 -> 40 whose top is the head of snake 40 -> 22, whose tail is the
// top of slide 22 -> 14; a plain ladder 30 -> 55.
Board ChainBoard() {
    return MakeBoard("chain", 0, {{8, 40}, {30, 55}}, {{40, 22, 3}}, {{22, 14}});
}

TEST(EffectChainTest, FollowsEveryEffectUntilAPlainSquare) {
    const Board board = ChainBoard();
    struct Case {
        int square;
        std::vector<Effect> moves;
        int rests;
    } cases[] = {
        {5, {}, 5},
        {30, {{EffectKind::Ladder, 30, 55, 0}}, 55},
        {22, {{EffectKind::Slide, 22, 14, 0}}, 14},
        {8,
         {{EffectKind::Ladder, 8, 40, 0}, {EffectKind::Snake, 40, 22, 3}, {EffectKind::Slide, 22, 14, 0}},
         14},
    };
    for (const Case& c : cases) {
        const ArrivalChain chain = ResolveArrival(board, c.square);
        // The order matters as well as the contents: from 8 the token goes to 40, 22 and then 14.
        EXPECT_EQ(chain.moves, c.moves) << "square " << c.square;
        EXPECT_EQ(chain.restingSquare, c.rests) << "square " << c.square;
        EXPECT_FALSE(chain.loops);
    }
}

TEST(EffectChainTest, SnakeWinsOverSlideAndSlideOverLadder) {
    // MakeBoard accepts squares with several effects, which ParseBoardSet refuses; that is how the
    // precedence can be tested.
    Board board = MakeBoard("flags", 0, {{50, 70}, {60, 80}}, {{50, 10, 4}}, {{50, 30}, {60, 45}});
    EXPECT_EQ(board.EffectAt(50), (Effect{EffectKind::Snake, 50, 10, 4}));
    EXPECT_EQ(board.EffectAt(60), (Effect{EffectKind::Slide, 60, 45, 0}));
    // A square past 100 counts as plain.
    EXPECT_EQ(board.EffectAt(101).kind, EffectKind::None);
}

TEST(EffectChainTest, StopsAtALoopInsteadOfMovingForEver) {
    const Board board = MakeBoard("loop", 0, {{10, 50}}, {{50, 10, 1}}, {});
    const ArrivalChain chain = ResolveArrival(board, 10);
    EXPECT_TRUE(chain.loops);
    // Both 10 to 50 and 50 to 10 are kept; the chain ends on coming back to 10.
    EXPECT_EQ(chain.moves.size(), 2u);
}

}  // namespace
