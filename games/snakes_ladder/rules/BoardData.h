#pragma once
#include <array>
#include <string>
#include <vector>

namespace Snakes_Ladder::Scripts::Rules {

// Positions of a board: 0 is the start off the board, 1 to 100 the squares.
inline constexpr int kPositionCount = 101;
inline constexpr int kLastSquare = 100;

struct LadderData {
    int from = 0;
    int to = 0;
};

struct SnakeData {
    int from = 0;
    int to = 0;
    int snakeId = 0;  // 1 to 9, selects the bite animation; 8 and 9 are double snakes
};

struct SlideData {
    int from = 0;
    int to = 0;
};

// One position as the board component holds it.
struct Grid {
    bool IsLadder = false;
    int ladderClimbIndex = 0;
    bool IsSnake = false;
    int snakeBiteIndex = 0;
    int snakeId = 0;  // of the snake whose head is here
    bool IsSlide = false;
    int slideIndex = 0;
};

enum class EffectKind { None, Ladder, Snake, Slide };

struct Effect {
    EffectKind kind = EffectKind::None;
    int from = 0;
    int to = 0;
    int snakeId = 0;
    bool operator==(const Effect&) const = default;
};

struct Board {
    std::string name;
    int index = 0;  // place in its board set; decides the background
    std::vector<LadderData> ladders;
    std::vector<SnakeData> snakes;
    std::vector<SlideData> slides;
    std::array<Grid, kPositionCount> gridList{};

    // The effect of a square. When several flags are set the snake wins over
    // the slide and the slide over the ladder; outside 0..100 there is none.
    Effect EffectAt(int square) const;
};

// A board with its gridList filled from the three lists. Entries whose square
// is outside 0..100 are kept in the lists but marked nowhere.
Board MakeBoard(std::string name, int index, std::vector<LadderData> ladders,
                std::vector<SnakeData> snakes, std::vector<SlideData> slides);

struct BoardSet {
    int gameType = 0;
    std::vector<Board> boards;
};

}  // namespace Snakes_Ladder::Scripts::Rules
