/*
 * Checks two lookups that drawing the game depends on: the roll state and face sprites for a dice
 * design, and the local position of a board square.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "games/snakes_ladder/entity/Dice.h"
#include "games/snakes_ladder/entity/GridManager.h"

namespace SL = Snakes_Ladder::Scripts;

TEST(SnakesLadderDice, EachDesignHasItsRollStateAndFacesAndUnknownOnesFallBack) {
    struct Case {
        const char* design;
        const char* state;
        // The third face, found at index 2 because the list counts from 0.
        const char* face3;
    } cases[] = {{"Dice Red", "redDice", "Dice Red/3"},
                 {"Dice Yellow", "Dice Yellow", "Dice Yellow/3"},
                 {"Dice Green", "Dice Green", "Dice Green/3"},
                 {"Dice Pink", "Dice Pink", "Dice Pink/3"},
                 {"Dice_Crystal_Blue", "Dice_Crystal_Blue", "Dice_Crystal_Blue/3"},
                 {"Dice_Crystal_Red", "Dice_Crystal_Red", "Dice_Crystal_Red/3"},
                 {"Dice Default", "Dice_Roll", "Dice Default/3"},
                 {"Crick_Dice_Fire", "Dice_Roll", "Dice Default/3"},
                 {"", "Dice_Roll", "Dice Default/3"}};
    for (auto& c : cases) {
        EXPECT_EQ(SL::Entity::Dice::RollState(c.design), c.state) << c.design;
        auto faces = SL::Entity::Dice::Faces(c.design);
        // Stops here on a wrong size, since reading faces[2] from a shorter list would be out of
        // range.
        ASSERT_EQ(faces.size(), 6u);
        EXPECT_EQ(faces[2], c.face3) << c.design;
    }
}

TEST(SnakesLadderBoard, SquaresRunInRowsThatTurnAtEachEndOneUnitApart) {
    using SL::Entity::SquareLocalPosition;
    auto at = [](int i) { return SquareLocalPosition(i); };
    EXPECT_FLOAT_EQ(at(1).x, -4.5f);
    EXPECT_FLOAT_EQ(at(1).y, -4.5f);
    EXPECT_FLOAT_EQ(at(10).x, 4.5f);
    EXPECT_FLOAT_EQ(at(11).x, 4.5f) << "row 2 starts above the end of row 1";
    // Row 2 runs right to left, so 20 lies above 1; row 10 does too, which puts 100 in the top
    // left corner.
    EXPECT_FLOAT_EQ(at(20).x, -4.5f);
    EXPECT_FLOAT_EQ(at(100).x, -4.5f);
    EXPECT_FLOAT_EQ(at(100).y, 4.5f);
    // Consecutive squares differ by one unit in x or y, also at row ends: 10 to 11 only moves up.
    for (int i = 1; i < 100; ++i) {
        auto d = at(i + 1) - at(i);
        EXPECT_FLOAT_EQ(std::hypot(d.x, d.y), 1.0f) << "squares " << i << " and " << i + 1 << " touch";
    }
    EXPECT_LT(at(0).y, at(1).y - 0.5f) << "the start lies off the board, below square 1";
}
