// parlor-icon: writes the launcher icon as a PNG of a given size, drawn from the generated art
// (a die and a Ludo pawn on the menu's colours), so the package's icons match the app.
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "art/ArtLibrary.h"
#include "art/Canvas.h"

namespace {

// Draws `pic` over `into` at (x, y), straight alpha over straight alpha.
void Over(art::Bitmap& into, const art::Bitmap& pic, int x0, int y0) {
    for (int y = 0; y < pic.h; ++y)
        for (int x = 0; x < pic.w; ++x) {
            const int tx = x0 + x, ty = y0 + y;
            if (tx < 0 || ty < 0 || tx >= into.w || ty >= into.h) continue;
            const uint32_t s = pic.At(x, y);
            uint32_t& d = into.px[static_cast<size_t>(ty) * static_cast<size_t>(into.w) + static_cast<size_t>(tx)];
            const float sa = static_cast<float>(s >> 24) / 255.f, da = static_cast<float>(d >> 24) / 255.f;
            const float a = sa + da * (1 - sa);
            if (a <= 0) continue;
            uint32_t out = static_cast<uint32_t>(a * 255.f + 0.5f) << 24;
            for (int shift : {16, 8, 0}) {
                const float sc = static_cast<float>((s >> shift) & 0xFF), dc = static_cast<float>((d >> shift) & 0xFF);
                const float c = (sc * sa + dc * da * (1 - sa)) / a;
                out |= static_cast<uint32_t>(std::clamp(c + 0.5f, 0.f, 255.f)) << shift;
            }
            d = out;
        }
}

bool WritePng(const art::Bitmap& bmp, const std::string& path, std::string& error) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = "cannot encode " + path;
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(bmp.w), static_cast<png_uint_32>(bmp.h), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<size_t>(bmp.w) * 4);
    for (int y = 0; y < bmp.h; ++y) {
        for (int x = 0; x < bmp.w; ++x) {
            const uint32_t p = bmp.At(x, y);
            png_byte* o = &row[static_cast<size_t>(x) * 4];
            o[0] = static_cast<png_byte>(p >> 16), o[1] = static_cast<png_byte>(p >> 8), o[2] = static_cast<png_byte>(p),
            o[3] = static_cast<png_byte>(p >> 24);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"parlor-icon: writes Parlor's launcher icon as a PNG"};
    int size = 256;
    std::string out;
    app.add_option("--size", size, "width and height in pixels")->capture_default_str()->check(CLI::Range(16, 1024));
    app.add_option("--out", out, "the PNG file to write")->required();
    CLI11_PARSE(app, argc, argv);

    // A rounded tile in the menu's colours, a die and a pawn over it.
    art::Canvas tile(size, size);
    tile.SetView(100, 100);
    tile.RoundRect(4, 4, 92, 92, 20, art::Paint::Linear({0, 0}, art::Hex(0x6A5AE0), {100, 100}, art::Hex(0x2F8CF0)));
    tile.RoundRect(4, 4, 92, 92, 20, art::Paint::Linear({0, 0}, art::Hex(0xFFFFFF, 0.18f), {0, 60}, art::Hex(0xFFFFFF, 0)));
    art::Bitmap icon = tile.ToBitmap();
    const int dieSide = size * 56 / 100, pawnSide = size * 62 / 100;
    auto die = art::ArtLibrary::Get("Dice Red/5", dieSide, dieSide);
    auto pawn = art::ArtLibrary::Get("ludo/pawn/yellow", pawnSide * 4 / 5, pawnSide);  // pawns are 4:5
    if (!die || !pawn) {
        std::fprintf(stderr, "parlor-icon: the art has no die or pawn to draw\n");
        return 1;
    }
    Over(icon, *die, size * 12 / 100, size * 14 / 100);
    Over(icon, *pawn, size * 48 / 100, size * 32 / 100);
    std::string error;
    if (!WritePng(icon, out, error)) {
        std::fprintf(stderr, "parlor-icon: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
