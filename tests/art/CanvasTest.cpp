#include "art/Canvas.h"

#include <gtest/gtest.h>

namespace art {
namespace {

uint8_t Alpha(uint32_t px) { return static_cast<uint8_t>(px >> 24); }

TEST(CanvasTest, CircleIsSolidInsideClearOutsideAndSoftOnItsEdge) {
    Canvas c(40, 40);
    c.Circle({20, 20}, 10, Hex(0x336699));
    Bitmap b = c.ToBitmap();
    EXPECT_EQ(b.At(20, 20), 0xFF336699u);
    EXPECT_EQ(b.At(2, 2), 0u);
    // Some pixel along the rim is partly covered: the edge is anti-aliased, not stepped.
    int partial = 0;
    for (int x = 0; x < 40; ++x)
        if (Alpha(b.At(x, 20)) > 0 && Alpha(b.At(x, 20)) < 255) ++partial;
    EXPECT_GE(partial, 2);
}

TEST(CanvasTest, BlendModesPaintInsideCutOutAndKeepStraightAlpha) {
    Canvas c(40, 20);
    c.RoundRect(0, 0, 20, 20, 0, Hex(0xFFFFFF));
    c.SetBlend(Blend::Atop);
    c.RoundRect(0, 0, 40, 20, 0, Hex(0xFF0000));  // lands only on the white half
    c.SetBlend(Blend::Erase);
    c.Circle({5, 10}, 3, Hex(0));
    c.SetBlend(Blend::Over);
    c.RoundRect(30, 0, 10, 20, 0, Hex(0x00FF00, 0.5f));
    Bitmap b = c.ToBitmap();
    EXPECT_EQ(b.At(15, 10), 0xFFFF0000u);
    EXPECT_EQ(b.At(25, 10), 0u) << "atop must not paint where there was nothing";
    EXPECT_EQ(Alpha(b.At(5, 10)), 0) << "erase cuts a hole";
    // Half-transparent green is stored unpremultiplied.
    EXPECT_EQ(b.At(35, 10) & 0x00FFFFFFu, 0x0000FF00u);
    EXPECT_NEAR(Alpha(b.At(35, 10)), 128, 1);
}

TEST(CanvasTest, ViewIsScaledUniformlyAndCentred) {
    Canvas c(200, 100);
    c.SetView(100, 100);  // 1 unit = 1 pixel, centred with 50 pixels either side
    c.RoundRect(0, 0, 10, 10, 0, Hex(0xFFFFFF));
    Bitmap b = c.ToBitmap();
    EXPECT_EQ(Alpha(b.At(49, 5)), 0);
    EXPECT_EQ(Alpha(b.At(51, 5)), 255);
    EXPECT_EQ(Alpha(b.At(61, 5)), 0);
}

}  // namespace
}  // namespace art
