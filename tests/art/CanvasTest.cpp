/*
 * Paints small pictures, turns them into bitmaps and checks chosen pixels, which read as
 * 0xAARRGGBB with alpha in the top byte. The blend mode is state of the canvas and holds until it
 * is set again, so the order of calls decides the picture. The band test replays one sampler
 * picture on a full canvas and on a series of strips, and wants identical pixels from both.
 */
#include "art/Canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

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
    // The row through the centre meets the rim twice, near x = 10 and x = 30, so at least one soft
    // pixel is expected on each side.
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
    // Half of 255 is 127.5, so the tolerance accepts either way of rounding it.
    EXPECT_NEAR(Alpha(b.At(35, 10)), 128, 1);
}

TEST(CanvasTest, ViewIsScaledUniformlyAndCentred) {
    Canvas c(200, 100);
    c.SetView(100, 100);  // 1 unit = 1 pixel, centred with 50 pixels either side
    c.RoundRect(0, 0, 10, 10, 0, Hex(0xFFFFFF));
    Bitmap b = c.ToBitmap();
    // The 10-unit square covers pixels 50 to 59; the samples keep off those border columns.
    EXPECT_EQ(Alpha(b.At(49, 5)), 0);
    EXPECT_EQ(Alpha(b.At(51, 5)), 255);
    EXPECT_EQ(Alpha(b.At(61, 5)), 0);
}

}  // namespace
}  // namespace art

namespace art {
namespace {

// Every kind of drawing call a picture uses, so that painting it band by band can be compared whole.
void DrawSampler(Canvas& c) {
    c.SetView(100, 120);
    c.FillAll(Paint::Linear({0, 0}, Hex(0x336699), {0, 120}, Hex(0xFFCC66)));
    c.Shadow(Around({50, 60}, 30), [](Vec p) { return sdf::Circle(p, {50, 60}, 28); }, {2, 3}, 4);
    c.Circle({50, 60}, 28, Paint::Radial({45, 55}, 30, Hex(0xFFFFFF), Hex(0xCC3344)), 1.5f);
    c.RoundRect(10, 5, 80, 20, 6, Hex(0x22AA55, 0.7f));
    c.Polygon({{10, 100}, {50, 70}, {90, 110}}, Hex(0x8844CC), 2);
    c.Tube({{5, 10}, {40, 60}, {70, 40}, {95, 115}}, {3, 6, 4, 2}, [](float t, float u) { return Rgba{t, 1 - t, u * u, 1}; });
    c.SetBlend(Blend::Atop);
    c.Ring({50, 60}, 20, 3, Hex(0x000000, 0.5f));
    c.SetBlend(Blend::Erase);
    c.Circle({85, 20}, 8, Hex(0xFFFFFF), 1);
}

TEST(CanvasBandsTest, APicturePaintedBandByBandEqualsItPaintedWhole) {
    for (auto [w, h, rows] : {std::tuple{160, 190, 7}, std::tuple{97, 301, 128}, std::tuple{64, 64, 1}}) {
        Canvas whole(w, h);
        DrawSampler(whole);
        const Bitmap expected = whole.ToBitmap();
        // The filler makes a row that no band writes show up as a difference.
        Bitmap banded{w, h, std::vector<uint32_t>(static_cast<std::size_t>(w) * h, 0xDEADBEEF)};
        for (int y = 0; y < h; y += rows) {
            // The end row is exclusive and cut at the picture's height: 190 rows in sevens leave a
            // last band of one row, and 301 rows in steps of 128 end with 45.
            Canvas band(w, h, y, std::min(h, y + rows));
            DrawSampler(band);
            band.WriteRows(banded);
        }
        EXPECT_EQ(banded.px, expected.px) << w << "x" << h << " in bands of " << rows;
    }
}

}  // namespace
}  // namespace art
