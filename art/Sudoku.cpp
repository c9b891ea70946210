/*
 * Registers 36 digit pictures, 1 to 9 in each of four families, named like sudoku/note/9 and drawn
 * by one shared helper in the family's ink and size.
 */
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
    } inks[] = {{"digit", 0x1F2A44, 72, 0.2f}, {"right", 0x1565C0, 72, 0.2f}, {"wrong", 0xD32F2F, 72, 0.2f}, {"note", 0x5C6B7A, 76, 0.2f}};
    // The callback copies ink, because inks is a local array that is gone once this function
    // returns.
    for (const auto& ink : inks)
        for (int d = 1; d <= 9; ++d)
            out.push_back({std::string("sudoku/") + ink.family + "/" + std::to_string(d), 100, 100,
                           [d, ink](Canvas& c) { Digit(c, d, ink.colour, ink.height, ink.stroke); }});
}

}  // namespace art::detail
