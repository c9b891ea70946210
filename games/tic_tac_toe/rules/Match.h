#pragma once
#include <optional>
#include <string>
#include <vector>

#include "games/tic_tac_toe/rules/BoardShape.h"
#include "games/tic_tac_toe/rules/Lines.h"

namespace Tic_Tac_Toe::Scripts::Rules {

// What one placed mark did.
struct MoveOutcome {
    bool placed = false;        // false: the cell was taken, off the board, or the game was over
    char mark = kEmpty;         // the mark placed
    std::vector<Line> lines;    // every line it completed, in the checker's order
    bool over = false;          // the game ended with this move
    std::string status;         // "Draw" or " Player X Wins" when it ended
};

// One game on one board: the marks, whose turn it is, the moves in order, and the result.
// X moves first; the side switches after every move, the last one included.
class Match {
public:
    explicit Match(BoardType type = BoardType::Three);

    const BoardShape& shape() const { return *shape_; }
    const Grid& grid() const { return grid_; }
    char toMove() const { return toMove_; }
    int totalMoves() const { return totalMoves_; }
    const std::vector<Cell>& history() const { return history_; }
    bool over() const { return status_.has_value(); }
    const std::optional<std::string>& status() const { return status_; }

    MoveOutcome Place(Cell cell);
    // Takes the last mark back and gives its player the turn again; none before the
    // first mark or once the game is over.
    std::optional<Cell> Undo();
    std::vector<Cell> FreeCells() const;

private:
    const BoardShape* shape_;
    Grid grid_;
    char toMove_ = 'X';
    int totalMoves_ = 0;
    std::vector<Cell> history_;
    std::optional<std::string> status_;
};

char Opponent(char mark);
// " Player X Wins" for a win of X.
std::string WinStatus(char mark);
inline constexpr const char* kDrawStatus = "Draw";

}  // namespace Tic_Tac_Toe::Scripts::Rules
