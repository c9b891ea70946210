#include <string>

#include "art/ArtCatalog.h"
#include "art/Glyphs.h"
#include "art/Palette.h"

namespace art::detail {
namespace {

// Square numbers run left to right on the bottom row, then turn back on each row above.
int SquareNumber(int col, int rowFromBottom) {
    // Even rows count up to the right and odd ones to the left: column 9 is 10 on row 0 and 11
    // just above it, and column 0 of row 9 is 100.
    return rowFromBottom * 10 + (rowFromBottom % 2 == 0 ? col + 1 : 10 - col);
}

// A square's tile colour, lighter on alternate squares.
Rgba SnakesTile(int col, int row) {
    const uint32_t tiles[5] = {0xFFE08A, 0xA8E6A1, 0x9AD4FF, 0xFFB3C1, 0xD9C2FF};
    const int fromBottom = 9 - row;
    Rgba tile = Hex(tiles[(col + fromBottom * 2) % 5]);
    if ((col + row) % 2) tile = Lighter(tile, 0.35f);
    return tile;
}
Paint SnakesTilePaint(int col, int row) {
    const float x = col * 10.f, y = row * 10.f;
    const Rgba tile = SnakesTile(col, row);
    return Paint::Linear({x, y}, Lighter(tile, 0.2f), {x, y + 10}, tile);
}

// The squares' numbers on their own, each on a chip of its tile, laid over the snakes, ladders
// and slides so that none of them hides a number.
void DrawSnakesNumbers(Canvas& c) {
    c.SetView(104, 104);
    c.Offset({2, 2});
    NumberStyle num;
    num.fill = Hex(0x3A3350, 0.85f);
    num.stroke = 0.16f;
    num.outline = Hex(0xFFFFFF, 0.6f);
    num.outlineWidth = 0.05f;
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 10; ++col) {
            const int n = SquareNumber(col, 9 - row);
            const std::string label = std::to_string(n);
            const float x = col * 10.f, y = row * 10.f, w = label.size() > 2 ? 7.4f : label.size() > 1 ? 5.6f : 3.6f;
            if (n != 100) {  // 100 sits on its star
                c.RoundRect(x + 5 - w / 2, y + 1.9f, w, 4.6f, 1.4f, SnakesTilePaint(col, row));
                if (n == 1) c.RoundRect(x + 5 - w / 2, y + 1.9f, w, 4.6f, 1.4f, Hex(0x34B55A, 0.35f));
            }
            DrawNumber(c, label, {x + 5, y + 4.2f}, label.size() > 2 ? 3.2f : 3.6f, num);
        }
}

void DrawSnakesBoard(Canvas& c) {
    c.SetView(104, 104);
    c.Offset({2, 2});
    auto frame = [](Vec p) { return sdf::RoundBox(p, {50, 50}, {51.5f, 51.5f}, 4); };
    Box b{-2, -2, 102, 102};
    c.Shadow(b, frame, {0, 1}, 2.5f, 0.35f);
    c.Fill(b, frame, Hex(0x5B3A8C));
    for (int row = 0; row < 10; ++row) {
        for (int col = 0; col < 10; ++col) {
            const int n = SquareNumber(col, 9 - row);
            const float x = col * 10.f, y = row * 10.f;
            c.RoundRect(x + 0.25f, y + 0.25f, 9.5f, 9.5f, 1.4f, SnakesTilePaint(col, row));
            if (n == 100) c.Polygon(StarPoints({x + 5, y + 5.3f}, 4.6f, 2.1f), Hex(0xFFC928));
            if (n == 1) c.RoundRect(x + 1, y + 1, 8, 8, 1.2f, Hex(0x34B55A, 0.35f));
        }
    }
}

void DrawX(Canvas& c) {
    c.SetView(100, 100);
    Rgba col = Hex(0xFF4F6D);
    // Pass 0 is the shadow, pass 1 the wider dark edge set 2.5 lower, and pass 2 the face. Both
    // strokes are drawn in each pass, so one stroke's edge never covers the other's face.
    for (int pass = 0; pass < 3; ++pass) {
        Vec off = pass == 0 ? Vec{2, 4} : Vec{0, 0};
        Paint p = pass == 0 ? Paint(Rgba{0, 0, 0, 0.25f})
                  : pass == 1 ? Paint(Darker(col, 0.3f))
                              : Paint::Linear({0, 15}, Lighter(col, 0.25f), {0, 85}, col);
        float w = pass == 1 ? 20 : 18;
        Vec lift = pass == 1 ? Vec{0, 2.5f} : Vec{0, 0};
        c.Line(Vec{22, 22} + off + lift, Vec{78, 78} + off + lift, w, p);
        c.Line(Vec{78, 22} + off + lift, Vec{22, 78} + off + lift, w, p);
    }
    c.Line({26, 24}, {40, 38}, 4, Rgba{1, 1, 1, 0.45f});
}

void DrawO(Canvas& c) {
    c.SetView(100, 100);
    Rgba col = Hex(0x3C9BFF);
    Vec k{50, 49};
    c.Ring(k + Vec{2, 4}, 28, 18, Rgba{0, 0, 0, 0.25f});
    c.Ring(k + Vec{0, 2.5f}, 28, 19, Darker(col, 0.3f));
    c.Ring(k, 28, 18, Paint::Linear({0, 12}, Lighter(col, 0.25f), {0, 86}, col));
    c.Arc(k, 31, 4, 1.1f * kPi, 1.4f * kPi, Rgba{1, 1, 1, 0.45f});
}

}  // namespace

void AddBoards(ArtList& out) {
    out.push_back({"board/snakes_ladder", 1000, 1000, DrawSnakesBoard});
    out.push_back({"board/snakes_ladder/numbers", 1000, 1000, DrawSnakesNumbers});
    out.push_back({"ttt/x", 200, 200, DrawX});
    out.push_back({"ttt/o", 200, 200, DrawO});
}

}  // namespace art::detail
