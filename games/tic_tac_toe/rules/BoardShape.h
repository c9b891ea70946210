#pragma once
#include <optional>
#include <string_view>

namespace Tic_Tac_Toe::Scripts::Rules {

// The five boards, numbered as the level manager's enumeration numbers them.
enum class BoardType { Three = 0, Five = 1, Seven = 2, Nine = 3, Eleven = 4 };
inline constexpr int kBoardTypes = 5;

// Everything that differs between the boards.
struct BoardShape {
    BoardType type;
    const char* name;    // the enumeration name, "Three" .. "Eleven"
    const char* option;  // the board-size picker's text, "3X3" .. "11X11"
    int size;            // n: the board is n x n
    int run;             // marks in a row that win
    float lineWidth;     // width of the winning line, world units
    int cells() const { return size * size; }
};

const BoardShape& ShapeOf(BoardType type);
// The board of a grid index; an index outside 0..4 has none.
const BoardShape* ShapeAt(int gridIndex);
std::optional<BoardType> BoardTypeForOption(std::string_view optionText);
// Which rules picture and turn-hint set a grid index shows: 0 three, 1 four, 2 five in a row.
int RuleSetOf(int gridIndex);

}  // namespace Tic_Tac_Toe::Scripts::Rules
