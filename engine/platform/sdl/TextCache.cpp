/*
 * Turns a Text into a single texture ready to blit and caches the result. Get builds a key from
 * the text and its settings; on a miss it settles the font size, LayOut breaks the runs into
 * lines, and Rasterise draws them onto one surface and uploads it. Best fit measures with the same
 * LayOut, so the size it picks breaks into the same lines when drawn. Entries own their textures
 * and carry the frame of last use, which EndFrame checks, so a block returned by Get is borrowed
 * and should not be kept across frames.
 */
#include "engine/platform/sdl/TextCache.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/sdl/Fonts.h"

namespace engine {

namespace {
// Relies on Text::Align listing its values in rows of left, centre, right: value 4 gives 1,
// centre. Reordering that enum breaks the alignment here.
int HorizontalAlign(Text::Align a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right

// A missing font, an empty string or a failed measurement counts as zero width.
int Width(TTF_Font* f, const std::string& s) {
    int w = 0, h = 0;
    if (!f || s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

// `run` is the index of the TextRun the piece came from, and through it LayOut finds the font.
struct Token {
    std::string text;
    std::size_t run;
    enum Kind { Word, Space, Break } kind;
};

// A word ends where its run ends, so a word that is half bold becomes two tokens, and a wrap may
// fall between them. Each newline is its own Break, which makes two in a row leave an empty line.
// Tabs and carriage returns become one space each.
std::vector<Token> Tokenise(const std::vector<TextRun>& runs) {
    std::vector<Token> out;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::string& s = runs[r].text;
        std::size_t i = 0;
        while (i < s.size()) {
            char c = s[i];
            if (c == '\n') {
                out.push_back({"", r, Token::Break});
                ++i;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                std::size_t j = i;
                while (j < s.size() && (s[j] == ' ' || s[j] == '\t' || s[j] == '\r')) ++j;
                out.push_back({std::string(j - i, ' '), r, Token::Space});
                i = j;
            } else {
                std::size_t j = i;
                while (j < s.size() && s[j] != '\n' && s[j] != ' ' && s[j] != '\t' && s[j] != '\r') ++j;
                out.push_back({s.substr(i, j - i), r, Token::Word});
                i = j;
            }
        }
    }
    return out;
}
}  // namespace

TextCache::~TextCache() { Clear(); }

// Destroys the textures behind all blocks handed out so far, so callers must fetch them again.
void TextCache::Clear() {
    for (auto& [k, e] : map_)
        if (e.block.texture) SDL_DestroyTexture(e.block.texture);
    map_.clear();
}

// Works in two passes: the first assigns tokens to lines greedily by measured width, the second
// merges and measures again. A wrapWidth of 0 turns wrapping off, leaving only the hard breaks.
std::vector<TextCache::Line> TextCache::LayOut(const std::vector<TextRun>& runs, int px, int wrapWidth, int& blockW, int& blockH) {
    auto font = [&](std::size_t r) { return Fonts::Get(runs[r].bold, runs[r].italic, px); };
    std::vector<Line> lines(1);
    // Pieces of the current line before merging runs: (token, x, width).
    struct Piece {
        // Points into `tokens`, which is complete before the first piece is made and must not
        // change while pieces are in use.
        const Token* t;
        int w;
    };
    std::vector<std::vector<Piece>> raw(1);
    int x = 0;
    auto tokens = Tokenise(runs);
    for (const Token& t : tokens) {
        if (t.kind == Token::Break) {
            raw.emplace_back();
            x = 0;
            continue;
        }
        int w = Width(font(t.run), t.text);
        // Also applies after a hard break when wrapping is on. Spaces that open the first line are
        // kept as an indent.
        if (t.kind == Token::Space && raw.back().empty() && raw.size() > 1 && wrapWidth > 0) continue;  // no leading space after a wrap
        // With wrapWidth 100 and x at 80, a word 30 wide moves to a new line. The x > 0 test
        // leaves a word wider than the box on its own line, where it overflows, and avoids an
        // empty line before it.
        if (t.kind == Token::Word && wrapWidth > 0 && x > 0 && x + w > wrapWidth) {
            while (!raw.back().empty() && raw.back().back().t->kind == Token::Space) raw.back().pop_back();
            raw.emplace_back();
            x = 0;
        }
        raw.back().push_back({&t, w});
        x += w;
    }
    // Merge neighbouring pieces of one run so each segment is measured and drawn with its kerning.
    lines.assign(raw.size(), {});
    blockW = 0;
    for (std::size_t li = 0; li < raw.size(); ++li) {
        // Trailing spaces go before measuring, so centred and right-aligned lines are placed by
        // their visible text.
        auto& pieces = raw[li];
        while (!pieces.empty() && pieces.back().t->kind == Token::Space) pieces.pop_back();
        Line& line = lines[li];
        for (auto& p : pieces) {
            if (!line.segments.empty() && line.segments.back().run == p.t->run)
                line.segments.back().text += p.t->text;
            else
                line.segments.push_back({p.t->text, p.t->run, 0, 0});
        }
        int lx = 0;
        for (auto& s : line.segments) {
            s.x = lx;
            // Measured anew because kerning can make the merged string differ from the sum of its
            // pieces.
            s.w = Width(font(s.run), s.text);
            lx += s.w;
        }
        line.w = lx;
        blockW = std::max(blockW, lx);
    }
    TTF_Font* regular = Fonts::Get(false, false, px);
    int skip = regular ? TTF_FontLineSkip(regular) : px;
    int height = regular ? TTF_FontHeight(regular) : px;
    // Each line but the last adds the line skip, the last its full height: 3 lines with skip 20
    // and height 18 give 58.
    blockH = static_cast<int>(lines.size() - 1) * skip + height;
    return lines;
}

// Renders the glyphs of each segment first and allocates the block afterwards, since its final
// height is known only then. The returned texture is null when nothing is visible or a surface or
// texture cannot be made.
TextBlock TextCache::Rasterise(const Text& text, const std::vector<TextRun>& runs, int px, int wrapWidth) {
    TextBlock b;
    b.pixelSize = px;
    int bw = 0, bh = 0;
    auto lines = LayOut(runs, px, wrapWidth, bw, bh);
    if (bw <= 0 || bh <= 0) return b;
    TTF_Font* regular = Fonts::Get(false, false, px);
    int skip = regular ? TTF_FontLineSkip(regular) : px;
    int align = HorizontalAlign(text.alignment);
    auto to8 = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    struct Placed {
        SDL_Surface* glyphs;
        SDL_Rect at;
    };
    std::vector<Placed> placed;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        // In a block 200 wide, a line of 120 starts at 40 when centred and at 80 when
        // right-aligned.
        int lineX = align == 0 ? 0 : (align == 1 ? (bw - line.w) / 2 : bw - line.w);
        for (auto& s : line.segments) {
            const TextRun& run = runs[s.run];
            TTF_Font* f = Fonts::Get(run.bold, run.italic, px);
            if (!f) continue;
            Color c = run.hasColor ? run.color : text.color;
            // Alpha of the component's colour is applied at draw time, a run's own alpha is baked in.
            SDL_Color sc{to8(c.r), to8(c.g), to8(c.b), run.hasColor ? to8(c.a) : Uint8(255)};
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, s.text.c_str(), sc);
            if (!glyphs) continue;
            placed.push_back({glyphs, {lineX + s.x, static_cast<int>(li) * skip, glyphs->w, glyphs->h}});
            // A rendered line can be a row taller than the font's height (underscores sit there).
            bh = std::max(bh, static_cast<int>(li) * skip + glyphs->h);
        }
    }
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, bw, bh, 32, SDL_PIXELFORMAT_ARGB8888);
    if (block) SDL_FillRect(block, nullptr, 0);
    // Runs even without a block surface, because the glyph surfaces still have to be freed.
    for (auto& p : placed) {
        // Segments do not overlap, so a plain copy keeps straight alpha without dark fringes.
        SDL_SetSurfaceBlendMode(p.glyphs, SDL_BLENDMODE_NONE);
        if (block) SDL_BlitSurface(p.glyphs, nullptr, block, &p.at);
        SDL_FreeSurface(p.glyphs);
    }
    if (!block) return b;
    b.texture = SDL_CreateTextureFromSurface(renderer_, block);
    if (b.texture) SDL_SetTextureBlendMode(b.texture, SDL_BLENDMODE_BLEND);
    b.w = bw;
    b.h = bh;
    SDL_FreeSurface(block);
    return b;
}

const TextBlock* TextCache::Get(const Text& text, float scale, int boxW, int boxH) {
    if (text.text.empty()) return nullptr;
    // At least 1, as 0 would tell LayOut not to wrap at all.
    int wrapWidth = text.wrap ? std::max(1, boxW) : 0;
    int fixedPx = std::max(1, static_cast<int>(std::lround(text.fontSize * scale)));
    auto to8 = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    key_.assign(text.text);
    key_ += '\x1f';
    key_ += std::to_string(text.richText) + std::to_string(text.bold) + std::to_string(text.italic) + std::to_string(HorizontalAlign(text.alignment));
    key_ += ',' + std::to_string(wrapWidth);
    // The component's alpha is left out on purpose: it is not baked into the pixels, so fading
    // text keeps using one texture.
    key_ += ',' + std::to_string((to8(text.color.r) << 16) | (to8(text.color.g) << 8) | to8(text.color.b));
    // A fixed size is keyed by its rounded pixels, so scales that round to the same size share an
    // entry.
    if (text.bestFit)
        key_ += ",fit" + std::to_string(text.minSize) + ',' + std::to_string(text.maxSize) + ',' + std::to_string(boxH) + ',' +
                std::to_string(std::lround(scale * 10000));
    else
        key_ += ",px" + std::to_string(fixedPx);
    auto it = map_.find(key_);
    if (it == map_.end()) {
        auto runs = text.Runs();
        int px = fixedPx;
        if (text.bestFit) {
            // The largest size whose layout fits the box; the smallest allowed when none does.
            int lo = std::max(1, static_cast<int>(std::lround(std::min(text.minSize, text.maxSize) * scale)));
            int hi = std::max(lo, static_cast<int>(std::lround(text.maxSize * scale)));
            auto fits = [&](int size) {
                int w = 0, h = 0;
                LayOut(runs, size, wrapWidth, w, h);
                return w <= std::max(1, boxW) && h <= std::max(1, boxH);
            };
            while (lo < hi) {
                // Rounding up guarantees progress: with lo 10 and hi 11, mid is 11, while rounding
                // down would give 10 and `lo = mid` would loop forever.
                int mid = (lo + hi + 1) / 2;
                if (fits(mid))
                    lo = mid;
                else
                    hi = mid - 1;
            }
            px = lo;
        }
        // Blank or failed results are stored as well, so they are not laid out again each frame.
        it = map_.emplace(key_, Entry{Rasterise(text, runs, px, wrapWidth), 0}).first;
    }
    // Hits and new entries are both stamped here, which replaces the 0 given at creation before
    // EndFrame can see it.
    it->second.lastUsed = frame_;
    return it->second.block.texture ? &it->second.block : nullptr;
}

void TextCache::EndFrame(int keepFrames) {
    ++frame_;
    // Sweeping on every 30th call keeps the walk over the map rare; a stale texture lives at most
    // 29 frames past its limit.
    if (frame_ % 30 != 0) return;
    for (auto it = map_.begin(); it != map_.end();) {
        if (frame_ - it->second.lastUsed > static_cast<std::uint64_t>(keepFrames)) {
            if (it->second.block.texture) SDL_DestroyTexture(it->second.block.texture);
            it = map_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
