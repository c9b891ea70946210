/*
 * Holds the table of bite animation states and finds the row for a snakeId.
 */
#include "games/snakes_ladder/rules/SnakeAnimations.h"

namespace Snakes_Ladder::Scripts::Rules {

namespace {
// Rows must stay in snakeId order without gaps, because the lookup uses the id as a position and
// never compares the snakeId field.
constexpr SnakeAnimation kAnimations[] = {
    {1, "Snake_06", "SnakeHeadEat_06", false, false},
    {2, "Snake_05", "SnakeHeadEat_05", true, false},
    {3, "Snake_01", "SnakeHeadEat_01", false, false},
    {4, "Snake_04", "SnakeHeadEat_04", false, false},
    {5, "Snake_03", "SnakeHeadEat_03", false, false},
    {6, "Snake_02", "Snakeheadeat_02", false, false},
    {7, "Snake_07", "SnakeHeadEat_07", false, false},
    {8, "WholeSnakeRight", "RightHeadEat", false, true},
    {9, "WholeSnakeLeft", "LeftHeadEat", false, true},
};
}  // namespace

const SnakeAnimation* FindSnakeAnimation(int snakeId) {
    if (snakeId < kMinSnakeId || snakeId > kMaxSnakeId) return nullptr;
    // Id 8 reads element 7; the check above keeps the index within the nine rows.
    return &kAnimations[snakeId - kMinSnakeId];
}

}  // namespace Snakes_Ladder::Scripts::Rules
