/*
 * Checks which scroll height of the board content belongs to which cells, and how a scroll moves
 * there. IsAtBand runs through a table of cells and heights picked at band borders and tolerance
 * edges. SmoothScrollStep runs in a loop that feeds its position and elapsed time back in, as a
 * caller would on each frame.
 */
#include "games/wickora/rules/BoardScroll.h"

#include <gtest/gtest.h>

namespace {

using namespace Wickora::Scripts::Rules;

TEST(WickoraBoardScroll, BandsAndTheirTolerances) {
    struct Case {
        int cell;
        float y;
        bool there;
    } cases[] = {
        {0, 0, true},       {29, 0, true},        {29, 1e-6f, true},   {29, 0.01f, false},  {30, 0, false},
        {30, -300, true},   {59, -299, true},     {59, -298.9f, false}, {59, -300.1f, false}, {60, -300, false},
        {65, -406, true},   {65, -405.5f, true},  {79, -405, true},    {80, -406, false},   {80, -600, true},
        {119, -599, true},  {120, -1000, true},   {159, -999.5f, true}, {160, -1000, false}, {160, -1300, true},
        {200, -1299, true}, {200, -1301, false},
    };
    // For cells 30 to 59 the window is one-sided: it accepts -300 up to -299, but neither -298.9
    // nor -300.1.
    for (const Case& c : cases) EXPECT_EQ(IsAtBand({0, c.y}, c.cell), c.there) << "cell " << c.cell << " at y " << c.y;
    EXPECT_FALSE(IsAtBand({1, 0}, 10)) << "the first band wants the content exactly at rest";
    EXPECT_EQ(BandOf(65).targetY, -406);
    EXPECT_EQ(BandOf(200).targetY, -1300);
}

TEST(WickoraBoardScroll, TheScrollEasesInAndLandsExactlyWhenTimePassesOne) {
    engine::Vector2 pos{0, -300};
    const engine::Vector2 target{0, -406};
    float t = 0;
    int frames = 0;
    // The starting distance, -300 - (-406) = 106, so the first frame is checked too.
    float lastGap = 106;
    while (t <= 1) {
        ScrollStep s = SmoothScrollStep(pos, target, t, 1.0f / 60);
        const float gap = s.position.y - target.y;
        EXPECT_LE(gap, lastGap) << "the content never moves away from its target";
        lastGap = gap;
        pos = s.position;
        t = s.elapsed;
        ++frames;
    }
    EXPECT_EQ(frames, 61);
    EXPECT_EQ(pos.y, target.y);
    // Early frames close only a small share of the way.
    EXPECT_NEAR(SmoothScrollStep({0, 0}, {0, -100}, 0, 0.1f).position.y, -10, 1e-4);
}

}  // namespace
