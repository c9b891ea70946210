/*
 * Renders labels off screen and measures the lit pixels rather than comparing images, so the
 * checks leave room for small differences in glyph shapes. Label places text on the canvas, Render
 * draws it, and Scan reduces a pixel box to the bounds and count of matching pixels. Scan boxes
 * are in pixels with y down, so a label at canvas y 1700 to 1800 is looked for in rows 120 to 220.
 */
#include <unistd.h>

#include <filesystem>

#include "engine/platform/sdl/Fonts.h"
#include "tests/engine/platform/RenderFixture.h"
#include "tests/support/TestFiles.h"

using namespace engine;

namespace {
// Starts with inverted bounds so that the first matching pixel sets all four. With no match,
// width() and height() are hugely negative, so check count before trusting them.
struct Ink {
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1, count = 0;
    int width() const { return maxX - minX + 1; }
    int height() const { return maxY - minY + 1; }
};
// Where pixels matching `pred` lie within a pixel box of the render.
template <class P>
Ink Scan(HeadlessRenderer& r, int x0, int y0, int x1, int y1, P pred) {
    // The right and bottom limits are exclusive, and the bounds are kept in whole-render pixels,
    // not relative to the box.
    Ink ink;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            unsigned c = r.PixelAt(x, y) & 0xFFFFFF;
            if (!pred((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF)) continue;
            ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
            ++ink.count;
        }
    return ink;
}
// Adds the channels, so pure green text at 255 counts as lit while faint edge pixels do not.
auto Lit = [](unsigned r, unsigned g, unsigned b) { return r + g + b > 200; };
}  // namespace

class TextTest : public RenderTest {
protected:
    Text* Label(const std::string& s, float x, float y, float w, float h) {
        auto* t = Place("Label", x, y, w, h)->AddComponent<Text>();
        t->text = s;
        t->fontSize = 48;
        t->alignment = Text::Align::UpperLeft;
        return t;
    }
};

TEST_F(TextTest, BoldTextIsWiderThanRegular) {
    Label("Parlor games", 0, 1700, 1080, 100);
    Label("Parlor games", 0, 1500, 1080, 100)->bold = true;
    auto r = Render();
    Ink regular = Scan(*r, 0, 120, 1080, 220, Lit);
    Ink bold = Scan(*r, 0, 320, 1080, 420, Lit);
    ASSERT_GT(regular.count, 0);
    EXPECT_GT(bold.width(), regular.width() + 10);
    EXPECT_GT(bold.count, regular.count);
    EXPECT_LE(regular.minX, 5);  // upper left really is left
}

TEST_F(TextTest, AColourRunIsDrawnInItsColourAndTheRestInTheTextColour) {
    auto* t = Label("<color=#00FF00>MMMM</color> MMMM", 0, 1700, 1080, 100);
    t->color = Color::White();
    auto r = Render();
    // Strict limits leave out the blended pixels at glyph edges, which belong to neither colour.
    auto green = [](unsigned r, unsigned g, unsigned b) { return g > 200 && r < 60 && b < 60; };
    auto white = [](unsigned r, unsigned g, unsigned b) { return r > 200 && g > 200 && b > 200; };
    Ink g = Scan(*r, 0, 120, 1080, 220, green);
    Ink w = Scan(*r, 0, 120, 1080, 220, white);
    ASSERT_GT(g.count, 50);
    ASSERT_GT(w.count, 50);
    EXPECT_LT(g.maxX, w.minX);  // the coloured run comes first
}

TEST_F(TextTest, WrappingAndBestFitKeepTextInsideItsBox) {
    const std::string words = "a long line of words that cannot fit on one line of this box";
    auto* wrapped = Label(words, 100, 1300, 400, 400);
    wrapped->fontSize = 40;
    auto* fitted = Label(words, 600, 1600, 400, 120);
    fitted->bestFit = true;
    fitted->minSize = 8;
    fitted->maxSize = 80;
    auto* centred = Label("mid", 100, 200, 800, 200);
    centred->alignment = Text::Align::MiddleCenter;
    auto r = Render();
    // Looks 60 pixels past the right edge of the box and 40 below it, so that text running over
    // the edge is seen.
    Ink w = Scan(*r, 0, 1920 - 1700, 560, 1920 - 1300 + 40, Lit);
    EXPECT_LE(w.maxX, 500);
    // At size 40, a height of 120 cannot come from a single line.
    EXPECT_GE(w.height(), 3 * 40);  // several lines
    Ink f = Scan(*r, 560, 0, 1080, 1920, Lit);
    EXPECT_GE(f.minX, 600);
    EXPECT_LE(f.maxX, 1000);
    // The box covers y 1600 to 1720, which is rows 200 to 320 of the render.
    EXPECT_GE(f.minY, 1920 - 1720);
    EXPECT_LE(f.maxY, 1920 - 1600);
    Ink c = Scan(*r, 0, 1920 - 400, 1080, 1920 - 200, Lit);
    EXPECT_NEAR((c.minX + c.maxX) / 2.0, 500, 6);
    EXPECT_NEAR((c.minY + c.maxY) / 2.0, 1920 - 300, 8);
}

TEST_F(TextTest, AMissingFontFaceIsImitatedFromThePlainOne) {
    namespace fs = std::filesystem;
    parlor::testing::TempDir tmp;
    const fs::path& dir = tmp.path();
    fs::copy_file(Fonts::directory + "DejaVuSans.ttf", dir / "DejaVuSans.ttf", fs::copy_options::overwrite_existing);
    const std::string saved = Fonts::directory;
    // Faces already open would hide the change of directory, so they are closed before the switch
    // and again before switching back.
    Fonts::CloseAll();
    // The closing slash is needed because file names are appended directly, as in the copy above.
    Fonts::directory = dir.string() + "/";
    auto* t = Label("<b><i>slanted</i></b> upright", 0, 1700, 1080, 100);
    t->richText = true;
    auto r = Render();
    Fonts::CloseAll();
    Fonts::directory = saved;
    fs::remove_all(dir);
    Ink ink = Scan(*r, 0, 120, 1080, 220, Lit);
    EXPECT_GT(ink.count, 200);
    EXPECT_GT(ink.width(), 250);
}
