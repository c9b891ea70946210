#include "engine/platform/sdl/Fonts.h"

#include <algorithm>
#include <cstdio>

namespace engine {

std::map<std::tuple<bool, bool, int>, TTF_Font*>& Fonts::Open() {
    static auto* open = new std::map<std::tuple<bool, bool, int>, TTF_Font*>;
    return *open;
}

std::map<std::string, std::vector<char>>& Fonts::Files() {
    static auto* files = new std::map<std::string, std::vector<char>>;
    return *files;
}

const std::vector<char>* Fonts::FileBytes(const std::string& path) {
    if (auto it = Files().find(path); it != Files().end()) return it->second.empty() ? nullptr : &it->second;
    std::vector<char>& bytes = Files()[path];
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[1 << 16];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.insert(bytes.end(), buf, buf + n);
        std::fclose(f);
    }
    return bytes.empty() ? nullptr : &bytes;
}

TTF_Font* Fonts::Get(bool bold, bool italic, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 1024);
    auto key = std::make_tuple(bold, italic, pixelSize);
    if (auto it = Open().find(key); it != Open().end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    auto fileFor = [](bool b, bool i) {
        return b ? (i ? "DejaVuSans-BoldOblique.ttf" : "DejaVuSans-Bold.ttf") : (i ? "DejaVuSans-Oblique.ttf" : "DejaVuSans.ttf");
    };
    // A missing face is imitated from the plainer one with the library's own styling.
    TTF_Font* f = nullptr;
    const bool tries[4][2] = {{bold, italic}, {bold, false}, {false, italic}, {false, false}};
    for (auto& t : tries) {
        std::string path = directory + fileFor(t[0], t[1]);
        const std::vector<char>* bytes = FileBytes(path);
        if (!bytes) continue;
        f = TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, pixelSize);
        if (!f) continue;
        int style = (bold && !t[0] ? TTF_STYLE_BOLD : 0) | (italic && !t[1] ? TTF_STYLE_ITALIC : 0);
        if (style) TTF_SetFontStyle(f, style);
        break;
    }
    if (!f && !reported_) {
        reported_ = true;
        std::fprintf(stderr, "parlor: cannot open the DejaVu Sans fonts in %s: %s\n", directory.c_str(), TTF_GetError());
    }
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    Open()[key] = f;
    return f;
}

void Fonts::CloseAll() {
    for (auto& [k, f] : Open())
        if (f) TTF_CloseFont(f);
    Open().clear();
    Files().clear();
}

}  // namespace engine
