/*
 * Applies the rules of one game to its own state. Place and Undo keep the grid, the history, the
 * move count and the side to move in step, and the first result set in status_ closes the match to
 * both.
 */
#include "games/tic_tac_toe/rules/Match.h"

namespace Tic_Tac_Toe::Scripts::Rules {

char Opponent(char mark) { return mark == 'X' ? 'O' : 'X'; }

std::string WinStatus(char mark) { return std::string(" Player ") + mark + " Wins"; }

// The grid's size is read through shape_, so shape_ must stay declared before grid_.
Match::Match(BoardType type) : shape_(&ShapeOf(type)), grid_(shape_->size) {}

MoveOutcome Match::Place(Cell cell) {
    MoveOutcome out;
    if (over() || !grid_.Inside(cell) || grid_.At(cell) != kEmpty) return out;
    out.placed = true;
    out.mark = toMove_;
    // The mark has to be on the grid before CompletedLines runs, since that reads the mark from
    // the cell and finds no line for an empty one.
    grid_.Set(cell, toMove_);
    history_.push_back(cell);
    ++totalMoves_;
    out.lines = CompletedLines(grid_, cell, shape_->run);
    // A move that fills the board and completes a line is a win: the lines are judged first.
    if (!out.lines.empty())
        status_ = WinStatus(toMove_);
    else if (totalMoves_ >= shape_->cells())
        status_ = kDrawStatus;
    if (status_) {
        out.over = true;
        out.status = *status_;
    }
    toMove_ = Opponent(toMove_);
    return out;
}

std::optional<Cell> Match::Undo() {
    // Refusing a finished game means a result never has to be withdrawn here.
    if (over() || history_.empty()) return std::nullopt;
    Cell last = history_.back();
    history_.pop_back();
    grid_.Set(last, kEmpty);
    --totalMoves_;
    toMove_ = Opponent(toMove_);
    return last;
}

std::vector<Cell> Match::FreeCells() const {
    std::vector<Cell> free;
    const int n = grid_.size();
    for (int i = 0; i < n * n; ++i)
        if (grid_.At(grid_.CellAt(i)) == kEmpty) free.push_back(grid_.CellAt(i));
    return free;
}

}  // namespace Tic_Tac_Toe::Scripts::Rules
