#include <cmath>
#include <string>
#include <vector>

#include "art/ArtCatalog.h"
#include "art/Glyphs.h"
#include "art/Palette.h"

namespace art::detail {
namespace {

// Board colours clockwise from the top-left yard; the seat styles give each its shape.
struct Corner {
    int seat;      // index into the seat palette
    int col, row;  // yard's top-left cell
};
// Seat numbers don't follow the clockwise order: the corners hold seats 0, 2, 3, 1. Code that goes
// round the board has to map through this order, as the lane and home tables below do.
const Corner kCorners[4] = {{0, 0, 0}, {2, 9, 0}, {3, 9, 9}, {1, 0, 9}};  // red, green, yellow, blue

constexpr float kCell = 10;

// The inset applies to every side, so neighbouring cells leave a 0.9-unit line of the board's
// backing between them.
void Cell(Canvas& c, int col, int row, const Paint& paint, float inset = 0.45f) {
    c.RoundRect(col * kCell + inset, row * kCell + inset, kCell - 2 * inset, kCell - 2 * inset, 1.5f, paint);
}

void Yard(Canvas& c, const Corner& k) {
    SeatStyle s = Seat(k.seat);
    float x = k.col * kCell, y = k.row * kCell, side = 6 * kCell;
    c.RoundRect(x + 0.5f, y + 0.5f, side - 1, side - 1, 5, Paint::Linear({x, y}, Lighter(s.base, 0.1f), {x + side, y + side}, Darker(s.base, 0.1f)));
    c.RoundRect(x + 9, y + 9, side - 18, side - 18, 5, Hex(0xFFFFFF));
    Vec mid{x + side / 2, y + side / 2};
    c.Fill(Around(mid, 20), [&](Vec p) { return SeatShapeSdf(s.shape, p, mid, 17); }, WithAlpha(s.base, 0.12f));
    for (int i = 0; i < 4; ++i) {
        // i % 2 picks left or right and i / 2 top or bottom. Spots reach 10 + 6.2 = 16.2 units
        // from the middle, inside the white panel's 21.
        Vec spot = mid + Vec{(i % 2 ? 1.f : -1.f) * 10, (i / 2 ? 1.f : -1.f) * 10};
        c.Circle(spot + Vec{0, 0.8f}, 6.2f, Darker(s.base, 0.35f));
        c.Circle(spot, 6.2f, Paint::Radial(spot - Vec{2, 2}, 8, Lighter(s.base, 0.35f), s.base));
        c.Circle(spot, 3.2f, WithAlpha(Darker(s.base, 0.2f), 0.5f));
    }
}

void Star(Canvas& c, int col, int row, Rgba colour) {
    // The half cell moves from corner to centre: cell (1, 6) gives (15, 65).
    Vec k{(col + 0.5f) * kCell, (row + 0.5f) * kCell};
    c.Polygon(StarPoints(k, 4, 1.8f), colour, 0.3f);
}

void DrawBoard(Canvas& c) {
    c.SetView(156, 156);
    // Shifts the origin so that cell (0, 0) starts at 0, with 3 units left all round for frame and
    // shadow: 150 + 2 * 3 = 156.
    c.Offset({3, 3});
    auto frame = [](Vec p) { return sdf::RoundBox(p, {75, 75}, {76, 76}, 6); };
    Box b{-3, -3, 153, 153};
    c.Shadow(b, frame, {0, 1.5f}, 4, 0.35f);
    c.Fill(b, frame, Hex(0x3A3F52));
    c.RoundRect(0, 0, 150, 150, 4, Hex(0xCFC7B6));
    // The plain track cells of the three-wide cross.
    Rgba grid = Hex(0xFFFFFF);
    for (int row = 0; row < 15; ++row)
        for (int col = 0; col < 15; ++col) {
            // True when exactly one of row and column lies in the middle band. That leaves out the
            // yards, where neither does, and the 3 x 3 home, where both do.
            bool arm = (row >= 6 && row <= 8) != (col >= 6 && col <= 8);
            if (arm) Cell(c, col, row, grid);
        }
    for (const Corner& k : kCorners) Yard(c, k);
    // Home columns and start cells, in each seat's colour.
    struct Lane {
        int seat, startCol, startRow, dc, dr;
    };
    // Each lane runs five cells inward from one cell off the edge: seat 0 fills columns 1 to 5 of
    // row 7 and stops next to the home. The starts below use the same index.
    const Lane lanes[4] = {{0, 1, 7, 1, 0}, {2, 7, 1, 0, 1}, {3, 13, 7, -1, 0}, {1, 7, 13, 0, -1}};
    const int starts[4][2] = {{1, 6}, {8, 1}, {13, 8}, {6, 13}};
    for (int i = 0; i < 4; ++i) {
        SeatStyle s = Seat(lanes[i].seat);
        // Paints over the white track cells, so it has to follow the grid loop.
        for (int k = 0; k < 5; ++k) Cell(c, lanes[i].startCol + lanes[i].dc * k, lanes[i].startRow + lanes[i].dr * k, s.base);
        Cell(c, starts[i][0], starts[i][1], s.base);
        Star(c, starts[i][0], starts[i][1], Hex(0xFFFFFF));
    }
    // Each star is the previous one turned a quarter round the board, (col, row) to (14 - row,
    // col): (2, 8) leads to (6, 2).
    for (auto [col, row] : {std::pair{2, 8}, std::pair{6, 2}, std::pair{12, 6}, std::pair{8, 12}}) Star(c, col, row, Hex(0xB9BFCC));
    // The home: four triangles meeting in the middle, each pointing at its lane.
    Vec m{75, 75};
    Vec tl{60, 60}, tr{90, 60}, br{90, 90}, bl{60, 90};
    // Left, top, right, bottom, matching the seats below.
    const std::pair<Vec, Vec> sides[4] = {{bl, tl}, {tl, tr}, {tr, br}, {br, bl}};
    const int seats[4] = {0, 2, 3, 1};
    for (int i = 0; i < 4; ++i) {
        SeatStyle s = Seat(seats[i]);
        c.Polygon({sides[i].first, sides[i].second, m}, Paint::Linear((sides[i].first + sides[i].second) * 0.5f, s.base, m, Lighter(s.base, 0.2f)));
        // Weights the middle 1.5 against 1 for each corner, which moves the emblem inward from the
        // centroid: for the left triangle x is 232.5 / 3.5 = 66.4, not 65.
        Vec e = (sides[i].first + sides[i].second + m * 1.5f) * (1 / 3.5f);
        c.Fill(Around(e, 6), [&](Vec p) { return SeatShapeSdf(s.shape, p, e, 4); }, Hex(0xFFFFFF, 0.9f));
    }
}

// A pawn in a 80 x 100 view; its head is the seat's shape.
void Pawn(Canvas& c, const SeatStyle& s, Vec at, float k) {
    // Maps pawn coordinates to the canvas. Radii and blurs don't pass through it, so each has to
    // be multiplied by k as well.
    auto P = [&](Vec q) { return at + q * k; };
    c.Ellipse(P({0, 40}), 26 * k, 8 * k, Rgba{0, 0, 0, 0.3f}, 4 * k);
    c.Ellipse(P({0, 34}), 25 * k, 9 * k, Darker(s.base, 0.4f));
    c.Ellipse(P({0, 31}), 25 * k, 9 * k, Paint::Linear(P({-25, 0}), Lighter(s.base, 0.15f), P({25, 0}), Darker(s.base, 0.2f)));
    c.Polygon({P({-17, 30}), P({-7, -6}), P({7, -6}), P({17, 30})},
              Paint::Linear(P({-17, 0}), Lighter(s.base, 0.3f), P({17, 0}), Darker(s.base, 0.25f)), 2 * k);
    c.Ellipse(P({0, -6}), 13 * k, 4.5f * k, Darker(s.base, 0.2f));
    Vec head = P({0, -22});
    // Subtracting the offset from the sample point moves the shape down, so a dark edge shows
    // under the head painted next.
    c.Fill(Around(head, 22 * k), [&](Vec p) { return SeatShapeSdf(s.shape, p - Vec{0, 1.5f * k}, head, 19 * k); }, Darker(s.dark, 0.1f));
    c.Fill(Around(head, 22 * k), [&](Vec p) { return SeatShapeSdf(s.shape, p, head, 19 * k); },
           Paint::Radial(head - Vec{5 * k, 6 * k}, 24 * k, Lighter(s.base, 0.35f), s.base));
    c.Fill(Around(head, 22 * k), [&](Vec p) { return SeatShapeSdf(s.shape, p, head, 8 * k); }, Hex(0xFFFFFF, 0.9f));
    c.Ellipse(P({-7, 22}), 4 * k, 9 * k, Rgba{1, 1, 1, 0.25f}, 2 * k);
}

void DrawPawn(Canvas& c, int seat) {
    c.SetView(80, 100);
    Pawn(c, Seat(seat), {40, 52}, 1);
}

void DrawJoint(Canvas& c, int seat) {
    c.SetView(110, 100);
    SeatStyle s = Seat(seat);
    Pawn(c, s, {38, 56}, 0.88f);
    // The pawns stand 34 units apart with bases 44 wide, so this one overlaps the first and has to
    // be drawn second.
    Pawn(c, s, {72, 56}, 0.88f);
    Vec badge{92, 16};
    c.Circle(badge + Vec{0, 1.5f}, 13, Rgba{0, 0, 0, 0.3f}, 2);
    c.Circle(badge, 13, Hex(0xFFFFFF));
    c.Ring(badge, 13, 2.5f, s.base);
    // The default outline is fully transparent, so the digit gets a fill only.
    NumberStyle num;
    num.fill = Darker(s.dark, 0.2f);
    DrawNumber(c, "2", badge, 14, num);
}

// The Master rules, drawn as two pages of what differs from Classic.
void RingCells(Canvas& c, float x, float y, int n, float cell) {
    for (int i = 0; i < n; ++i) c.RoundRect(x + i * cell + 1.5f, y + 1.5f, cell - 3, cell - 3, 4, Hex(0xFFFFFF));
}

void ArrowBetween(Canvas& c, Vec a, Vec b, float lift, Rgba colour) {
    std::vector<Vec> arc;
    for (int i = 0; i <= 12; ++i) {
        const float t = i / 12.f;
        arc.push_back(a + (b - a) * t + Vec{0, -lift * 4 * t * (1 - t)});
    }
    c.Polyline(arc, 4, colour);
    Vec dir = arc.back() - arc[arc.size() - 2];
    const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    dir = dir * (1 / len);
    Vec side{-dir.y, dir.x};
    c.Polygon({b + dir * 4, b - dir * 8 + side * 7, b - dir * 8 - side * 7}, colour, 0.5f);
}

void Padlock(Canvas& c, Vec at, bool open, Rgba body) {
    c.Arc(at + Vec{open ? 6.f : 0.f, -8}, 7, 3.2f, kPi, 2 * kPi, Hex(0x9AA5B1));
    c.RoundRect(at.x - 10, at.y - 8, 20, 16, 3, body);
    c.Circle(at + Vec{0, -1}, 2.4f, Hex(0x263238));
}

void Mark(Canvas& c, Vec at, bool yes) {
    if (yes) {
        c.Polyline({at + Vec{-9, 0}, at + Vec{-3, 7}, at + Vec{10, -8}}, 5, Hex(0x2E7D32));
    } else {
        c.Line(at + Vec{-9, -9}, at + Vec{9, 9}, 5, Hex(0xD32F2F));
        c.Line(at + Vec{9, -9}, at + Vec{-9, 9}, 5, Hex(0xD32F2F));
    }
}

// Home triangle of the red seat with its lane's last cells.
void Home(Canvas& c, Vec tip, Rgba base) { c.Polygon({tip + Vec{-26, -22}, tip + Vec{26, -22}, tip + Vec{0, 12}}, base, 2); }

// Page one: home stays locked until the pawn has captured a pawn of another seat.
void DrawMaster1(Canvas& c) {
    c.SetView(200, 200);
    c.RoundRect(0, 0, 200, 200, 18, Hex(0x4A2C82));
    const SeatStyle red = Seat(0), green = Seat(2);
    // Before: no capture yet, home is locked.
    c.RoundRect(8, 10, 184, 82, 12, Hex(0x6B45A8));
    RingCells(c, 14, 34, 3, 26);
    Pawn(c, red, {27, 50}, 0.22f);
    ArrowBetween(c, {40, 40}, {128, 50}, 16, Hex(0xFFFFFF, 0.7f));
    Home(c, {150, 70}, red.base);
    Padlock(c, {150, 52}, false, Hex(0xFFC928));
    Mark(c, {180, 28}, false);
    // After: the pawn captured one, and home opens.
    c.RoundRect(8, 108, 184, 82, 12, Hex(0x6B45A8));
    RingCells(c, 14, 132, 3, 26);
    Pawn(c, green, {79, 146}, 0.2f);
    c.Polygon(StarPoints({79, 146}, 16, 7, 8), Hex(0xFFE066, 0.85f));
    Pawn(c, red, {79, 148}, 0.22f);
    ArrowBetween(c, {92, 138}, {128, 148}, 10, Hex(0xFFFFFF, 0.7f));
    Home(c, {150, 168}, red.base);
    Padlock(c, {150, 150}, true, Hex(0xFFC928));
    Mark(c, {180, 126}, true);
}

// Page two: two pawns of one seat on a cell make a joint that no other pawn passes.
void DrawMaster2(Canvas& c) {
    c.SetView(200, 200);
    c.RoundRect(0, 0, 200, 200, 18, Hex(0x4A2C82));
    const SeatStyle blue = Seat(1), yellow = Seat(3);
    c.RoundRect(8, 10, 184, 82, 12, Hex(0x6B45A8));
    RingCells(c, 14, 34, 6, 29);
    Pawn(c, blue, {111, 50}, 0.2f);
    Pawn(c, blue, {120, 48}, 0.2f);
    c.Ring({115, 48}, 13, 2.5f, Hex(0xFFE066));
    Pawn(c, yellow, {28, 50}, 0.2f);
    ArrowBetween(c, {40, 36}, {160, 44}, 24, Hex(0xFFFFFF, 0.7f));
    Mark(c, {115, 20}, false);
    // The joint moves as one pawn.
    c.RoundRect(8, 108, 184, 82, 12, Hex(0x6B45A8));
    RingCells(c, 14, 132, 6, 29);
    Pawn(c, blue, {24, 148}, 0.2f);
    Pawn(c, blue, {33, 146}, 0.2f);
    ArrowBetween(c, {44, 134}, {158, 140}, 16, Hex(0xFFFFFF, 0.7f));
    Pawn(c, blue, {169, 148}, 0.2f);
    Pawn(c, blue, {178, 146}, 0.2f);
    Mark(c, {180, 122}, true);
}

void DrawHighlight(Canvas& c) {
    c.SetView(100, 100);
    Vec k{50, 50};
    c.Circle(k, 44, Hex(0xFFFFFF, 0.25f), 10);
    c.Ring(k, 38, 5, Hex(0xFFFFFF));
    for (int i = 0; i < 12; ++i) {
        // Twelve short rays, 30 degrees apart, outside the ring.
        float a = i * kPi / 6;
        Vec d{std::cos(a), std::sin(a)};
        c.Line(k + d * 44, k + d * 48, 3.5f, Hex(0xFFE066));
    }
}

void DrawArrow(Canvas& c) {
    c.SetView(80, 100);
    Rgba col = Hex(0xFFC928);
    // A slightly larger, darker arrow underneath; its tip at 90 shows below the bright one's at
    // 86.
    c.Polygon({{26, 8}, {54, 8}, {54, 48}, {72, 48}, {40, 90}, {8, 48}, {26, 48}}, Hex(0xB07A00), 4);
    c.Polygon({{26, 6}, {54, 6}, {54, 46}, {70, 46}, {40, 86}, {10, 46}, {26, 46}},
              Paint::Linear({0, 6}, Lighter(col, 0.3f), {0, 86}, col), 4);
    c.Polygon({{30, 10}, {40, 10}, {40, 50}, {30, 50}}, Hex(0xFFFFFF, 0.4f), 2);
}

}  // namespace

void AddLudo(ArtList& out) {
    out.push_back({"ludo/board", 1000, 1000, DrawBoard});
    // Listed by board corner, clockwise from the top-left.
    for (const Corner& k : kCorners) {
        int seat = k.seat;
        std::string colour = Seat(seat).colourName;
        out.push_back({"ludo/pawn/" + colour, 64, 80, [seat](Canvas& c) { DrawPawn(c, seat); }});
    }
    for (const Corner& k : kCorners) {
        int seat = k.seat;
        std::string colour = Seat(seat).colourName;
        out.push_back({"ludo/joint/" + colour, 88, 80, [seat](Canvas& c) { DrawJoint(c, seat); }});
    }
    out.push_back({"ludo/highlight", 90, 90, DrawHighlight});
    out.push_back({"ludo/arrow", 64, 80, DrawArrow});
    out.push_back({"ludo/rules/master1", 800, 800, DrawMaster1});
    out.push_back({"ludo/rules/master2", 800, 800, DrawMaster2});
}

}  // namespace art::detail
