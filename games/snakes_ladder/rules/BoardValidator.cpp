#include "games/snakes_ladder/rules/BoardValidator.h"

#include <array>

#include "games/snakes_ladder/rules/EffectChain.h"
#include "games/snakes_ladder/rules/SnakeAnimations.h"

namespace Snakes_Ladder::Scripts::Rules {

namespace {

std::string AtSquare(const Board& board, int square) {
    return BoardLabel(board) + ", square " + std::to_string(square) + ": ";
}

// One authored effect, whatever its kind, for the common checks.
struct Entry {
    const char* kind;
    int from;
    int to;
    bool goesUp;
};

std::optional<std::string> CheckEntry(const Board& board, const Entry& e,
                                      std::array<const char*, kPositionCount>& taken) {
    // Square 0 is the start, never stopped on by a walk; square 100 ends the
    // token's race, so nothing may move it on from there.
    if (e.from < 1 || e.from >= kLastSquare)
        return AtSquare(board, e.from) + e.kind + " must start on a square from 1 to 99";
    if (e.to < 0 || e.to > kLastSquare)
        return AtSquare(board, e.from) + e.kind + " target " + std::to_string(e.to) +
               " is outside 0..100";
    if (e.goesUp && e.to <= e.from)
        return AtSquare(board, e.from) + e.kind + " must go up, but ends on " + std::to_string(e.to);
    if (!e.goesUp && e.to >= e.from)
        return AtSquare(board, e.from) + e.kind + " must go down, but ends on " + std::to_string(e.to);
    if (taken[e.from])
        return AtSquare(board, e.from) + "carries more than one effect (" + taken[e.from] + " and " +
               e.kind + ")";
    taken[e.from] = e.kind;
    return std::nullopt;
}

}  // namespace

std::string BoardLabel(const Board& board) {
    std::string label = "board " + std::to_string(board.index);
    if (!board.name.empty()) label += " \"" + board.name + "\"";
    return label;
}

std::optional<std::string> ValidateBoard(const Board& board) {
    std::array<const char*, kPositionCount> taken{};
    for (const LadderData& l : board.ladders)
        if (auto err = CheckEntry(board, {"ladder", l.from, l.to, true}, taken)) return err;
    for (const SnakeData& s : board.snakes) {
        if (auto err = CheckEntry(board, {"snake", s.from, s.to, false}, taken)) return err;
        if (s.snakeId < kMinSnakeId || s.snakeId > kMaxSnakeId)
            return AtSquare(board, s.from) + "snakeId " + std::to_string(s.snakeId) +
                   " is outside 1..9";
    }
    for (const SlideData& s : board.slides)
        if (auto err = CheckEntry(board, {"slide", s.from, s.to, false}, taken)) return err;

    // Ladders go up and snakes down, so a ladder onto a snake that bites back
    // to the ladder's foot would keep a token moving for ever.
    for (int square = 1; square < kLastSquare; ++square) {
        if (!taken[square]) continue;
        if (ResolveArrival(board, square).loops)
            return AtSquare(board, square) + "effects from here loop and never reach a plain square";
    }
    return std::nullopt;
}

}  // namespace Snakes_Ladder::Scripts::Rules
