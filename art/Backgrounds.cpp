#include <cstdint>
#include <tuple>

#include "art/ArtCatalog.h"
#include "art/Palette.h"

namespace art::detail {
namespace {

// Backgrounds are laid out on a 1080-unit-wide view whose height follows the picture,
// so they fill any portrait size without stretching their shapes.
constexpr float kW = 1080;

// A fixed sequence, so the same background always comes out the same.
struct Scatter {
    uint32_t state;
    float Next() {
        // The unsigned product wraps modulo 2^32, which the sequence relies on. The low 8 bits are
        // dropped because they are the least random in this kind of generator, and the 24 that
        // remain fit a float exactly, so the result is at least 0 and always below 1.
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }
};

// Gives the view the same proportions as the picture, so the gradient leaves no margins. A 1080 x
// 1920 picture gets a height of 1920, and a 540 x 1200 one gets 2400.
float Begin(Canvas& c, Rgba top, Rgba bottom) {
    float vh = kW * c.H() / c.W();
    c.SetView(kW, vh);
    c.FillAll(Paint::Linear({0, 0}, top, {0, vh}, bottom));
    return vh;
}

// Within a third of a degree, and much cheaper than atan2 for a full-screen pass.
float FastAtan2(float y, float x) {
    float ax = std::abs(x), ay = std::abs(y);
    // The polynomial below only covers ratios from 0 to 1, that is angles up to 45 degrees, so the
    // smaller side is divided by the larger. The tiny floor turns 0 / 0 at the origin into an
    // angle of 0.
    float a = std::min(ax, ay) / std::max(std::max(ax, ay), 1e-12f);
    float s = a * a;
    float r = ((-0.0464964749f * s + 0.15931422f) * s - 0.327622764f) * s * a + a;
    // Unfolds the first 45 degrees to the full circle. For x = -1, y = 1 the polynomial gives
    // about 0.785, the second test turns it into 2.356, and y is positive, so the result is 135
    // degrees.
    if (ay > ax) r = 1.57079637f - r;
    if (x < 0) r = 3.14159274f - r;
    return y < 0 ? -r : r;
}

// Paints `count` rays around the centre, each filling half of its wedge. The constant distance
// makes the fill cover the whole view, and the colour function decides per pixel how much of the
// ray shows.
void Rays(Canvas& c, Vec centre, int count, Rgba colour) {
    const float s = c.Scale(), wedge = 2 * kPi / count;
    float vh = c.ViewH();
    c.FillFn({0, 0, kW, vh}, [](Vec) { return -1e9f; }, [&](Vec p) {
        Vec d = p - centre;
        float r = Length(d);
        float w = FastAtan2(d.y, d.x) / wedge + static_cast<float>(count);  // kept positive for the cast below
        w -= static_cast<float>(static_cast<int>(w));
        // w is now the position across the wedge from 0 to 1, and the ray is its middle half, from
        // 0.25 to 0.75. Multiplying by wedge * r turns that into a length in view units, so the
        // edge stays about one pixel soft at any distance from the centre.
        float edge = (std::abs(w - 0.5f) - 0.25f) * wedge * r;
        // Full strength out to 0.18 of the view height, then fading to nothing at 1.08 of it.
        float fade = std::clamp(1.2f - r / (vh * 0.9f), 0.f, 1.f);
        return WithAlpha(colour, colour.a * fade * std::clamp(0.5f - edge * s, 0.f, 1.f));
    });
}

// Centres may lie up to 50 units outside the view so that some circles are cut by the edges. The
// soft rim is a quarter of the radius, so larger circles look more blurred.
void Bokeh(Canvas& c, uint32_t seed, int count, Rgba colour) {
    Scatter rnd{seed};
    for (int i = 0; i < count; ++i) {
        Vec p{rnd.Range(-50, kW + 50), rnd.Range(-50, c.ViewH() + 50)};
        float r = rnd.Range(30, 150);
        c.Circle(p, r, WithAlpha(colour, colour.a * rnd.Range(0.4f, 1.f)), r * 0.25f);
    }
}

// `at` is the stem end, and the leaf extends `len` from it along `angle`. Points are turned back
// by the angle so that a plain axis-aligned ellipse can be tested. The box reaches `len` to every
// side and therefore fits any angle.
void Leaf(Canvas& c, Vec at, float len, float angle, Rgba colour) {
    c.Fill(Around(at, len), [&](Vec p) {
        Vec q = Rotate(p - at, -angle);
        return sdf::Ellipse(q, {len * 0.5f, 0}, len * 0.5f, len * 0.18f);
    }, Paint::Linear(at, Lighter(colour, 0.15f), at + Rotate({len, 0}, angle), Darker(colour, 0.15f)));
    c.Line(at, at + Rotate({len * 0.9f, 0}, angle), len * 0.02f, Darker(colour, 0.3f));
}

// Offsets and radii are fractions of `size`, which is not the width: the puffs span from -1.4 to
// 1.37, so size 100 gives a cloud about 277 units wide.
void Cloud(Canvas& c, Vec at, float size, Rgba colour) {
    for (auto [dx, dy, r] : {std::tuple{-0.9f, 0.1f, 0.5f}, {-0.3f, -0.25f, 0.7f}, {0.4f, -0.1f, 0.6f}, {0.95f, 0.15f, 0.42f}})
        c.Circle(at + Vec{dx * size, dy * size}, r * size, colour);
    c.RoundRect(at.x - 1.3f * size, at.y, 2.6f * size, 0.55f * size, 0.27f * size, colour);
}

void Menu(Canvas& c) {
    float vh = Begin(c, Hex(0x7A4DF0), Hex(0x2D8CF0));
    Rays(c, {kW / 2, vh * 0.3f}, 18, Hex(0xFFFFFF, 0.07f));
    c.Circle({kW / 2, vh * 0.3f}, 420, Hex(0xFFFFFF, 0.12f), 300);
    Bokeh(c, 7, 16, Hex(0xFFFFFF, 0.1f));
    Scatter rnd{11};
    for (int i = 0; i < 26; ++i)
        c.Polygon(StarPoints({rnd.Range(0, kW), rnd.Range(0, vh)}, rnd.Range(6, 14), 3, 4), Hex(0xFFFFFF, 0.5f));
}

void SnakesJungle(Canvas& c) {
    float vh = Begin(c, Hex(0x7EDB7A), Hex(0x1E8C4E));
    c.Circle({kW / 2, vh * 0.45f}, 520, Hex(0xFFFFFF, 0.12f), 360);
    Scatter rnd{21};
    for (int i = 0; i < 34; ++i) {
        bool left = i % 2 == 0;
        // Leaves alternate between the two sides, rooted within 60 units of the edge and pointing
        // inwards. The longest is 280, so the strip from about x = 340 to x = 740 stays clear.
        Vec at{left ? rnd.Range(-60, 60) : rnd.Range(kW - 60, kW + 60), rnd.Range(0, vh)};
        float angle = left ? rnd.Range(-0.6f, 0.6f) : kPi + rnd.Range(-0.6f, 0.6f);
        Leaf(c, at, rnd.Range(160, 280), angle, i % 3 ? Hex(0x2E9E4F) : Hex(0x46B95C));
    }
}

void SnakesSky(Canvas& c) {
    float vh = Begin(c, Hex(0x6CC8FF), Hex(0xCFF1FF));
    c.Circle({860, 240}, 110, Hex(0xFFE066, 0.35f), 90);
    c.Circle({860, 240}, 80, Hex(0xFFE066));
    Scatter rnd{31};
    for (int i = 0; i < 6; ++i)
        Cloud(c, {rnd.Range(80, kW - 80), rnd.Range(120, vh * 0.8f)}, rnd.Range(60, 110), Hex(0xFFFFFF, 0.85f));
    // The hills are ellipses centred below the bottom edge, so only their tops show, rising 200
    // and 150 units into the view.
    c.Ellipse({kW * 0.25f, vh + 60}, 700, 260, Hex(0x67C25A));
    c.Ellipse({kW * 0.85f, vh + 90}, 650, 240, Hex(0x4FAE48));
}

void SnakesDunes(Canvas& c) {
    float vh = Begin(c, Hex(0xFF9A6B), Hex(0xFFD98A));
    c.Circle({kW / 2, vh * 0.55f}, 260, Hex(0xFFF3C4, 0.5f), 160);
    c.Ellipse({kW * 0.2f, vh + 40}, 760, 330, Hex(0xE9A24F));
    c.Ellipse({kW * 0.9f, vh + 80}, 700, 300, Hex(0xD98A3A));
    Bokeh(c, 41, 10, Hex(0xFFFFFF, 0.08f));
}

void Cricket(Canvas& c) {
    float vh = Begin(c, Hex(0x5EC3FF), Hex(0x2FA84F));
    float horizon = vh * 0.22f;
    c.RoundRect(-10, horizon - 140, kW + 20, 140, 0, Paint::Linear({0, horizon - 140}, Hex(0x3A4A6B), {0, horizon}, Hex(0x26324A)));
    Scatter rnd{51};
    const uint32_t shirts[] = {0xFF5252, 0xFFD740, 0x40C4FF, 0xFFFFFF, 0x69F0AE, 0xFF80AB};
    for (int i = 0; i < 260; ++i)
        c.Circle({rnd.Range(0, kW), rnd.Range(horizon - 130, horizon - 10)}, rnd.Range(5, 9), Hex(shirts[i % 6], 0.85f));
    c.RoundRect(-10, horizon, kW + 20, vh - horizon + 10, 0, Paint::Linear({0, horizon}, Hex(0x3DBE5A), {0, vh}, Hex(0x1F8A3C)));
    // Mowing stripes and the pitch, narrowing towards the far end.
    for (int i = 0; i < 12; i += 2) {
        float y0 = horizon + (vh - horizon) * i / 12.f, y1 = horizon + (vh - horizon) * (i + 1) / 12.f;
        c.RoundRect(-10, y0, kW + 20, y1 - y0, 0, Hex(0xFFFFFF, 0.06f));
    }
    c.Polygon({{kW / 2 - 60, horizon + 30}, {kW / 2 + 60, horizon + 30}, {kW / 2 + 190, vh + 10}, {kW / 2 - 190, vh + 10}},
              Paint::Linear({0, horizon}, Hex(0xE2CF9A), {0, vh}, Hex(0xD1B877)));
    for (float t : {0.12f, 0.86f}) {
        // `half` follows the pitch's sloping edges, which widen from 60 to 190 as t goes from 0 to
        // 1, so the lines end exactly on them: 75.6 at t = 0.12 and 171.8 at t = 0.86. Change the
        // polygon above and these numbers together.
        float y = horizon + 30 + (vh - horizon - 20) * t, half = 60 + 130 * t;
        c.Line({kW / 2 - half, y}, {kW / 2 + half, y}, 4 + 4 * t, Hex(0xFFFFFF, 0.85f));
    }
    c.Circle({kW / 2, horizon - 160}, 400, Hex(0xFFFFFF, 0.15f), 300);
}

void TicTacToe(Canvas& c) {
    float vh = Begin(c, Hex(0x0E6B66), Hex(0x1A3F8A));
    Scatter rnd{61};
    for (int i = 0; i < 22; ++i) {
        Vec p{rnd.Range(0, kW), rnd.Range(0, vh)};
        float r = rnd.Range(28, 60);
        if (i % 2) {
            c.Ring(p, r, r * 0.35f, Hex(0xFFFFFF, 0.08f));
        } else {
            c.Line(p - Vec{r, r}, p + Vec{r, r}, r * 0.35f, Hex(0xFFFFFF, 0.08f));
            c.Line(p + Vec{r, -r}, p + Vec{-r, r}, r * 0.35f, Hex(0xFFFFFF, 0.08f));
        }
    }
}

void Sudoku(Canvas& c) {
    float vh = Begin(c, Hex(0xEAF3FF), Hex(0xC9DBFF));
    // The grid step of 60 divides the width into 18 equal columns, while the last row may be cut
    // short, depending on the view height.
    for (float x = 0; x < kW; x += 60) c.Line({x, 0}, {x, vh}, 2, Hex(0x5A7BD8, 0.07f));
    for (float y = 0; y < vh; y += 60) c.Line({0, y}, {kW, y}, 2, Hex(0x5A7BD8, 0.07f));
    Bokeh(c, 71, 8, Hex(0xFFFFFF, 0.35f));
}

// Light papers for the Sudoku page, which keeps its dark ink on every choice.
void SudokuPaper(Canvas& c, Rgba top, Rgba bottom, Rgba lines) {
    float vh = Begin(c, top, bottom);
    for (float x = 0; x < kW; x += 60) c.Line({x, 0}, {x, vh}, 2, lines);
    for (float y = 0; y < vh; y += 60) c.Line({0, y}, {kW, y}, 2, lines);
}
void SudokuMint(Canvas& c) { SudokuPaper(c, Hex(0xB5E8CF), Hex(0x86D3AE), Hex(0x2E8B57, 0.07f)); }
void SudokuPeach(Canvas& c) { SudokuPaper(c, Hex(0xFFD9B8), Hex(0xFFBE8A), Hex(0xD2691E, 0.07f)); }
void SudokuLilac(Canvas& c) { SudokuPaper(c, Hex(0xE0C4FF), Hex(0xC4A0F8), Hex(0x6A4FC8, 0.07f)); }

void Ludo(Canvas& c) {
    float vh = Begin(c, Hex(0x8E2DE2), Hex(0x4A00E0));
    Rays(c, {kW / 2, vh * 0.45f}, 24, Hex(0xFFFFFF, 0.06f));
    c.Circle({kW / 2, vh * 0.45f}, 600, Hex(0xFF7AD9, 0.15f), 400);
    Bokeh(c, 81, 12, Hex(0xFFFFFF, 0.07f));
}

}  // namespace

void AddBackgrounds(ArtList& out) {
    auto add = [&](const char* name, void (*draw)(Canvas&)) { out.push_back({std::string("bg/") + name, 1080, 1920, draw}); };
    add("menu", Menu);
    add("snakes_ladder/0", SnakesJungle);
    add("snakes_ladder/1", SnakesSky);
    add("snakes_ladder/2", SnakesDunes);
    add("wickora", Cricket);
    add("tictactoe", TicTacToe);
    add("sudoku", Sudoku);
    add("sudoku/mint", SudokuMint);
    add("sudoku/peach", SudokuPeach);
    add("sudoku/lilac", SudokuLilac);
    add("ludo", Ludo);
}

}  // namespace art::detail
