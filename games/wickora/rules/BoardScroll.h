#pragma once
#include "engine/core/Math.h"

namespace Wickora::Scripts::Rules {

// The 200-run board scrolls to the band of the cell whose turn begins. The content's vertical
// offset and the tolerance for being already there, per band of cell indices.
struct ScrollBand {
    int firstCell = 0;
    float targetY = 0;
};

// The band of a cell index: up to 29 at 0, 30-59 at -300, 60-79 at -406, 80-119 at -600,
// 120-159 at -1000, 160 and above at -1300.
ScrollBand BandOf(int cellIndex);

// Whether the content at `position` already shows the band of `cellIndex`: at the first band the
// position must be (0, 0) (squared length below 1e-10), at the others y must lie in [target, target + 1].
bool IsAtBand(engine::Vector2 position, int cellIndex);

// The height of the board's window on the play screen; the 100-run board fits in it, the 200-run
// board's content is taller and scrolls by the bands above.
inline constexpr float kViewportHeight = 1300;

// One frame of the smooth scroll: the elapsed time grows by `dt` and the content closes that share
// (at most all) of its remaining distance, reaching the target exactly once the time passes 1.
struct ScrollStep {
    engine::Vector2 position;
    float elapsed = 0;
};
ScrollStep SmoothScrollStep(engine::Vector2 current, engine::Vector2 target, float elapsed, float dt);

}  // namespace Wickora::Scripts::Rules
