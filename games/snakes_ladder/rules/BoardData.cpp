/*
 * Turns the authored lists of ladders, snakes and slides into one Grid per position, and answers
 * what a position does to a token. MakeBoard marks the flags; EffectAt later reads them in order
 * of precedence.
 */
#include "games/snakes_ladder/rules/BoardData.h"

#include <utility>

namespace Snakes_Ladder::Scripts::Rules {

namespace {
bool OnBoard(int square) { return square >= 0 && square < kPositionCount; }
}  // namespace

Effect Board::EffectAt(int square) const {
    if (!OnBoard(square)) return {};
    const Grid& g = gridList[square];
    if (g.IsSnake) return {EffectKind::Snake, square, g.snakeBiteIndex, g.snakeId};
    if (g.IsSlide) return {EffectKind::Slide, square, g.slideIndex, 0};
    if (g.IsLadder) return {EffectKind::Ladder, square, g.ladderClimbIndex, 0};
    // A plain square leads to itself, so from and to are equal here, while a position off the
    // board gets a default Effect with both at 0.
    return {EffectKind::None, square, square, 0};
}

Board MakeBoard(std::string name, int index, std::vector<LadderData> ladders,
                std::vector<SnakeData> snakes, std::vector<SlideData> slides) {
    Board b;
    b.name = std::move(name);
    b.index = index;
    b.ladders = std::move(ladders);
    b.snakes = std::move(snakes);
    b.slides = std::move(slides);
    // Two ladders with the same start share one Grid, so the later target wins; different kinds
    // set separate flags and leave the choice to EffectAt.
    for (const LadderData& l : b.ladders) {
        if (!OnBoard(l.from)) continue;
        b.gridList[l.from].IsLadder = true;
        b.gridList[l.from].ladderClimbIndex = l.to;
    }
    for (const SlideData& s : b.slides) {
        if (!OnBoard(s.from)) continue;
        b.gridList[s.from].IsSlide = true;
        b.gridList[s.from].slideIndex = s.to;
    }
    for (const SnakeData& s : b.snakes) {
        if (!OnBoard(s.from)) continue;
        b.gridList[s.from].IsSnake = true;
        b.gridList[s.from].snakeBiteIndex = s.to;
        b.gridList[s.from].snakeId = s.snakeId;
    }
    return b;
}

}  // namespace Snakes_Ladder::Scripts::Rules
