#include <string>

#include "art/ArtCatalog.h"

namespace art::detail {
namespace {

const Rgba kX = Hex(0xFF4F6D);
const Rgba kO = Hex(0x3C9BFF);

// A mark of radius r at c: the X as two strokes, the O as a ring.
void Mark(Canvas& c, Vec at, float r, bool x) {
    if (x) {
        const float d = r * 0.72f, w = r * 0.34f;
        c.Line(at + Vec{-d, -d}, at + Vec{d, d}, w, Darker(kX, 0.15f));
        c.Line(at + Vec{d, -d}, at + Vec{-d, d}, w, kX);
    } else {
        c.Ring(at, r * 0.62f, r * 0.32f, Paint::Linear(at + Vec{0, -r}, Lighter(kO, 0.25f), at + Vec{0, r}, kO));
    }
}

// The rules card: `run` cells of a board row holding X marks, struck through by the winning line.
void DrawRules(Canvas& c, int run) {
    const float cell = 100, w = cell * static_cast<float>(run + 1), h = cell * 2.4f;
    c.SetView(w, h);
    c.RoundRect(0, 0, w, h, 24, Hex(0x3A2656));
    const float y = h / 2;
    for (int k = 0; k <= run; ++k) {
        const float x = cell * (static_cast<float>(k) + 0.5f);
        c.RoundRect(x - cell * 0.44f, y - cell * 0.44f, cell * 0.88f, cell * 0.88f, 12, Hex(0xFFFFFF, 0.18f));
        if (k < run) Mark(c, {x, y}, cell * 0.4f, true);
    }
    c.Line({cell * 0.3f, y}, {cell * (static_cast<float>(run) - 0.3f), y}, 12, Hex(0xFFD54F));
}

// The turn hint: `run` marks of the side to move in a row, on a soft pill.
void DrawHint(Canvas& c, int run, bool x) {
    const float cell = 100, w = cell * static_cast<float>(run);
    c.SetView(w, cell);
    c.RoundRect(0, 0, w, cell, cell / 2, Hex(0xFFFFFF, 0.2f));
    for (int k = 0; k < run; ++k) Mark(c, {cell * (static_cast<float>(k) + 0.5f), cell / 2}, cell * 0.42f, x);
}

}  // namespace

void AddTicTacToe(ArtList& out) {
    for (int run : {3, 4, 5}) {
        const std::string r = std::to_string(run);
        out.push_back({"ttt/rules/" + r, 100 * (run + 1), 240, [run](Canvas& c) { DrawRules(c, run); }});
        out.push_back({"ttt/hint/" + r + "/x", 100 * run, 100, [run](Canvas& c) { DrawHint(c, run, true); }});
        out.push_back({"ttt/hint/" + r + "/o", 100 * run, 100, [run](Canvas& c) { DrawHint(c, run, false); }});
    }
}

}  // namespace art::detail
