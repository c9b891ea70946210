#pragma once

namespace Snakes_Ladder::Scripts::Rules {

inline constexpr int kMinSnakeId = 1;
inline constexpr int kMaxSnakeId = 9;

// The bite animation of one snakeId: body and head states, each played from
// its start.
struct SnakeAnimation {
    int snakeId;
    const char* bodyState;
    const char* headState;
    bool headOnBody;  // snake 2 plays its head state on the body animator
    bool isDouble;    // snakes 8 and 9 have a lower body that ends the bite
};

// nullptr for an id outside 1..9: no state is played for it.
const SnakeAnimation* FindSnakeAnimation(int snakeId);

constexpr bool IsDoubleSnake(int snakeId) { return snakeId == 8 || snakeId == 9; }

// Seconds the bitten token stays hidden at least, before the end of the
// animation is awaited.
constexpr float BiteMinimumWait(int snakeId) { return IsDoubleSnake(snakeId) ? 1.0f : 0.51f; }

}  // namespace Snakes_Ladder::Scripts::Rules
