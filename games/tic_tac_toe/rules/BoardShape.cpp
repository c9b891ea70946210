/*
 * Holds the constant table of board shapes and the lookups into it by type, by grid index and by
 * picker text.
 */
#include "games/tic_tac_toe/rules/BoardShape.h"

#include <array>

namespace Tic_Tac_Toe::Scripts::Rules {

namespace {
// ShapeOf and ShapeAt use the enum value or grid index as the position here, so the rows must stay
// in BoardType order.
constexpr std::array<BoardShape, kBoardTypes> kShapes{{
    {BoardType::Three, "Three", "3X3", 3, 3, 0.5f},
    {BoardType::Five, "Five", "5X5", 5, 4, 0.15f},
    {BoardType::Seven, "Seven", "7X7", 7, 4, 0.13f},
    {BoardType::Nine, "Nine", "9X9", 9, 5, 0.1f},
    {BoardType::Eleven, "Eleven", "11X11", 11, 5, 0.1f},
}};
}  // namespace

const BoardShape& ShapeOf(BoardType type) { return kShapes[static_cast<size_t>(type)]; }

const BoardShape* ShapeAt(int gridIndex) {
    if (gridIndex < 0 || gridIndex >= kBoardTypes) return nullptr;
    return &kShapes[static_cast<size_t>(gridIndex)];
}

std::optional<BoardType> BoardTypeForOption(std::string_view optionText) {
    for (auto& s : kShapes)
        if (optionText == s.option) return s.type;
    return std::nullopt;
}

// Follows the run lengths in the table: index 0 needs 3, indices 1 and 2 need 4, the rest 5.
int RuleSetOf(int gridIndex) {
    if (gridIndex == 0) return 0;
    if (gridIndex == 1 || gridIndex == 2) return 1;
    return 2;
}

}  // namespace Tic_Tac_Toe::Scripts::Rules
