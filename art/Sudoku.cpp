#include <string>

#include "art/ArtCatalog.h"
#include "art/Glyphs.h"
#include "art/Palette.h"

namespace art::detail {
namespace {

// A digit centred in a square view, in one ink.
void Digit(Canvas& c, int d, uint32_t ink, float height, float stroke) {
    c.SetView(100, 100);
    NumberStyle style;
    style.fill = Hex(ink);
    style.stroke = stroke;
    DrawNumber(c, std::to_string(d), {50, 50}, height, style);
}

}  // namespace

void AddSudoku(ArtList& out) {
    struct Ink {
        const char* family;
        uint32_t colour;
        float height, stroke;
    };
    // Dark enough to read at 3:1 or better on every state of a cell, the teal highlight of
    // related cells (0x458581) the hardest; own digits stay blue and wrong ones red.
    const Ink inks[] = {{"digit", 0x0B1220, 72, 0.2f}, {"right", 0x00246E, 72, 0.2f}, {"wrong", 0x600000, 72, 0.2f}, {"note", 0x1A2433, 76, 0.2f}};
    for (const auto& ink : inks)
        for (int d = 1; d <= 9; ++d)
            out.push_back({std::string("sudoku/") + ink.family + "/" + std::to_string(d), 100, 100,
                           [d, ink](Canvas& c) { Digit(c, d, ink.colour, ink.height, ink.stroke); }});
}

}  // namespace art::detail
