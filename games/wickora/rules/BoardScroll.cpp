/*
 * Works out where the tall board's content should sit for a cell and moves it there one frame at a
 * time. SmoothScrollStep keeps no state, so the caller passes the returned position and elapsed
 * time into the next call.
 */
#include "games/wickora/rules/BoardScroll.h"

#include <algorithm>

namespace Wickora::Scripts::Rules {

namespace {
constexpr ScrollBand kBands[] = {{0, 0}, {30, -300}, {60, -406}, {80, -600}, {120, -1000}, {160, -1300}};
}

ScrollBand BandOf(int cellIndex) {
    ScrollBand band = kBands[0];
    // The last row that fits wins, so rows must stay in ascending firstCell: cell 85 passes 0, 30,
    // 60 and 80 and ends at -600.
    for (const ScrollBand& b : kBands)
        if (cellIndex >= b.firstCell) band = b;
    return band;
}

bool IsAtBand(engine::Vector2 position, int cellIndex) {
    const ScrollBand band = BandOf(cellIndex);
    if (band.firstCell == 0) return position.x * position.x + position.y * position.y < 1e-10f;
    return position.y >= band.targetY && position.y <= band.targetY + 1;
}

ScrollStep SmoothScrollStep(engine::Vector2 current, engine::Vector2 target, float elapsed, float dt) {
    ScrollStep step;
    step.elapsed = elapsed + dt;
    const float share = std::clamp(step.elapsed, 0.0f, 1.0f);
    step.position = current + (target - current) * share;
    return step;
}

}  // namespace Wickora::Scripts::Rules
