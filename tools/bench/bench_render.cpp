// Headless frame cost: the Gallery, and a busy 1080x1920 frame drawn by Parlor's
// renderer next to a bare SDL program drawing the same quads and cached labels, and
// the digest by which the window decides whether that frame needs drawing at all.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/dev/ArtGlue.h"
#include "app/dev/GalleryScene.h"
#include "art/ArtLibrary.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Redraw.h"
#include "engine/platform/headless/HeadlessRenderer.h"
#include "engine/platform/sdl/SdlRenderer.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/platform/sdl/Fonts.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace {

// Four benchmarks draw 1080x1920 frames without a window: three build scenes from engine objects
// and render them, and one issues SDL calls itself as the floor. The busy frame's placements come
// from one shared struct, so both contenders draw the same things at the same places. Setup() has
// to run before the art library is used. Each timed iteration ends with a flush, so that the
// drawing it queued is also done and counted within it.
constexpr int kSprites = 200, kLabels = 50;
constexpr float kSpriteSize = 96;
constexpr int kFontSize = 36;

// For a sprite the name is a picture in the art library; for a label it is the text to show.
struct Placed {
    std::string name;
    float x, y;  // canvas units, y up, bottom-left corner
};

// The same busy frame for both contenders: positions from a fixed generator.
struct BusyFrame {
    std::string background;
    std::vector<Placed> sprites, labels;

    // Pictures that the library lacks are left out of the pool, and an empty pool falls back to
    // the library's first name, so the counts of sprites and labels stay the same. The library
    // must hold at least one picture.
    BusyFrame() {
        background = art::ArtLibrary::Has("bg/menu") ? "bg/menu" : art::ArtLibrary::Names().front();
        std::vector<std::string> pool;
        for (const char* n : {"token/0", "token/1", "token/2", "token/3", "Dice Red/3", "Dice Default/5", "icon/coin", "Avatar_1"})
            if (art::ArtLibrary::Has(n)) pool.push_back(n);
        if (pool.empty()) pool.push_back(art::ArtLibrary::Names().front());
        // The seed is local and fixed, so each BusyFrame built in a run, or in another run, has
        // the same positions.
        unsigned s = 7;
        auto next = [&s](float range) {
            // Unsigned overflow wraps, which the generator relies on. The upper 24 bits fit a
            // float exactly and become a fraction of range: the first value is 1025555898, its
            // fraction about 0.2388, and with a range of 984 the first x is about 235.
            s = s * 1664525u + 1013904223u;
            return static_cast<float>(s >> 8) / static_cast<float>(1u << 24) * range;
        };
        // Values in braces are evaluated left to right, so x takes the first number and y the
        // second. Taking the sprite size off the range keeps the whole sprite within the frame.
        for (int i = 0; i < kSprites; ++i) sprites.push_back({pool[static_cast<size_t>(i) % pool.size()], next(1080 - kSpriteSize), next(1920 - kSpriteSize)});
        // The ranges leave room for the 280 x 60 label box: 800 + 280 = 1080 and 1860 + 60 = 1920.
        for (int i = 0; i < kLabels; ++i) labels.push_back({"Player " + std::to_string(i + 1), next(800), next(1860)});
    }
};

// Prints the reason and returns null when no renderer can be made; callers then skip their
// benchmark.
std::unique_ptr<engine::HeadlessRenderer> MakeHeadless() {
    std::string error;
    auto r = engine::HeadlessRenderer::Create(1080, 1920, error);
    if (!r) std::fprintf(stderr, "bench_render: %s\n", error.c_str());
    return r;
}

// The benchmark library may call a function several times while it looks for an iteration count,
// so the registration is guarded to happen once per process.
void Setup() {
    static bool done = false;
    if (done) return;
    done = true;
    parlor::InstallArtProviders();
    parlor::RegisterGalleryScene();
}

void BM_GalleryFrame(benchmark::State& state) {
    Setup();
    engine::Engine::Reset();
    engine::SceneManager::LoadScene("Gallery");
    // The engine steps once, outside the timing. The loop below only renders, so it draws the same
    // state each time.
    engine::Engine::Step(engine::Engine::kFixedStep);
    auto r = MakeHeadless();
    if (!r) return state.SkipWithError("no offscreen renderer");
    r->Render();  // pictures and labels are made on the first frame
    for (auto _ : state) {
        r->Render();
        // SDL queues draw commands; without the flush their cost could fall outside the iteration
        // that issued them.
        SDL_RenderFlush(r->drawer().renderer());
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_GalleryFrame)->Unit(benchmark::kMillisecond);

// The busy frame as a Parlor tree: a background, 200 pictures and 50 labels.
void BuildBusyTree() {
    BusyFrame f;
    auto* root = engine::GameObject::Create("Canvas");
    root->AddComponent<engine::Canvas>();
    auto* bg = engine::GameObject::Create("Background", root);
    bg->rect.Stretch();
    bg->AddComponent<engine::Image>()->sprite = f.background;
    auto place = [&](const std::string& name, float x, float y, float w, float h) {
        auto* o = engine::GameObject::Create(name, root);
        o->rect.anchorMin = o->rect.anchorMax = o->rect.pivot = {0, 0};
        o->rect.anchoredPosition = {x, y};
        o->rect.sizeDelta = {w, h};
        return o;
    };
    for (auto& s : f.sprites) place(s.name, s.x, s.y, kSpriteSize, kSpriteSize)->AddComponent<engine::Image>()->sprite = s.name;
    for (auto& l : f.labels) {
        auto* t = place(l.name, l.x, l.y, 280, 60)->AddComponent<engine::Text>();
        t->text = l.name;
        t->fontSize = kFontSize;
        t->alignment = engine::Text::Align::MiddleLeft;
        t->wrap = false;
    }
}

void BM_BusyFrame_Parlor(benchmark::State& state) {
    Setup();
    engine::Engine::Reset();
    BuildBusyTree();
    auto r = MakeHeadless();
    if (!r) return state.SkipWithError("no offscreen renderer");
    r->Render();
    for (auto _ : state) {
        r->Render();
        SDL_RenderFlush(r->drawer().renderer());
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_BusyFrame_Parlor)->Unit(benchmark::kMillisecond);

// What a window frame adds to decide whether to draw: one digest of the same busy
// tree (a frame that animates pays this on top of drawing; an idle one pays only this).
void BM_BusyFrame_DrawnStateDigest(benchmark::State& state) {
    Setup();
    engine::Engine::Reset();
    BuildBusyTree();
    for (auto _ : state) benchmark::DoNotOptimize(engine::Redraw::Digest());
    engine::Engine::Reset();
}
BENCHMARK(BM_BusyFrame_DrawnStateDigest)->Unit(benchmark::kMicrosecond);

// The busy frame drawn and shown in a real 540x960 window with a render driver
// setting: "auto" takes the GPU where there is a real one, else it is "software"
// again. Needs a display (DISPLAY; Xvfb has no GPU, so there both are software).
void BM_BusyFrame_Window(benchmark::State& state, const char* driver) {
    if (!std::getenv("DISPLAY")) return state.SkipWithError("no display (set DISPLAY)");
    Setup();
    engine::Engine::Reset();
    BuildBusyTree();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return state.SkipWithError(SDL_GetError());
    SDL_Window* win = SDL_CreateWindow("bench_render", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
    SDL_Renderer* r = win ? engine::CreateWindowRenderer(win, driver) : nullptr;
    if (r) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(r, &info);
        state.SetLabel(info.name ? info.name : "?");
        engine::SdlRenderer drawer(r, true);
        drawer.Render();
        for (auto _ : state) drawer.Render();
        SDL_DestroyRenderer(r);
    } else {
        state.SkipWithError("no window renderer");
    }
    if (win) SDL_DestroyWindow(win);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    engine::Engine::Reset();
}
BENCHMARK_CAPTURE(BM_BusyFrame_Window, software, "software")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BusyFrame_Window, auto, "auto")->Unit(benchmark::kMillisecond);

// A window resized on every frame: each picture is asked for at a new size each time. The picture
// caches (textures and generated pictures) must stay within their budgets however long it goes on.
void BM_ResizeStorm(benchmark::State& state) {
    Setup();
    engine::Engine::Reset();
    BusyFrame f;
    auto* root = engine::GameObject::Create("Canvas");
    root->AddComponent<engine::Canvas>();
    auto* bg = engine::GameObject::Create("Background", root);
    // Anchored to a corner instead of stretched, so that sizeDelta is the full size and can be
    // changed on each frame.
    bg->rect.anchorMin = bg->rect.anchorMax = bg->rect.pivot = {0, 0};
    bg->AddComponent<engine::Image>()->sprite = f.background;
    std::vector<engine::GameObject*> sprites;
    for (std::size_t i = 0; i < 40; ++i) {
        auto* o = engine::GameObject::Create(f.sprites[i].name, root);
        o->rect.anchorMin = o->rect.anchorMax = o->rect.pivot = {0, 0};
        o->rect.anchoredPosition = {f.sprites[i].x, f.sprites[i].y};
        o->AddComponent<engine::Image>()->sprite = f.sprites[i].name;
        sprites.push_back(o);
    }
    auto r = MakeHeadless();
    if (!r) return state.SkipWithError("no offscreen renderer");
    auto& textures = r->drawer().pictures();
    std::size_t artPeak = 0;
    int step = 0;
    for (auto _ : state) {
        // The remainder runs from 0 to 96: step 48 gives 0.75, step 96 gives 1, and step 97 starts
        // again at 0.5. The 300 iterations thus pass through the 97 sizes about three times.
        const float scale = 0.5f + 0.5f * static_cast<float>(step++ % 97) / 96.f;  // 50% .. 100%
        bg->rect.sizeDelta = {1080 * scale, 1920 * scale};
        for (auto* o : sprites) o->rect.sizeDelta = {kSpriteSize * scale, kSpriteSize * scale};
        r->Render();
        SDL_RenderFlush(r->drawer().renderer());
        // Only the current size of this cache is read, so its peak is tracked here frame by frame;
        // the texture cache reports its own.
        artPeak = std::max(artPeak, art::ArtLibrary::CacheBytes());
    }
    constexpr double kMiB = 1024.0 * 1024.0;
    // Peaks are reported next to their budgets for comparison; going over does not fail the
    // benchmark.
    state.counters["texture_peak_MiB"] = static_cast<double>(textures.peakBytes()) / kMiB;
    state.counters["texture_budget_MiB"] = static_cast<double>(textures.budget()) / kMiB;
    state.counters["art_peak_MiB"] = static_cast<double>(artPeak) / kMiB;
    state.counters["art_budget_MiB"] = static_cast<double>(art::ArtLibrary::CacheBudget()) / kMiB;
    engine::Engine::Reset();
}
// Each iteration paints new sizes, so a few hundred frames are plenty to show the bound.
BENCHMARK(BM_ResizeStorm)->Unit(benchmark::kMillisecond)->Iterations(300);

// The floor: plain SDL calls on the same kind of renderer, textures made once.
void BM_BusyFrame_BareSdl(benchmark::State& state) {
    Setup();
    BusyFrame f;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    auto texture = [&](const std::string& name, int w, int h) {
        auto b = art::ArtLibrary::Get(name, w, h);
        SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, b->w, b->h);
        // The last argument is the length of a row in bytes at four bytes a pixel, so a picture 96
        // wide has rows of 384.
        SDL_UpdateTexture(t, nullptr, b->px.data(), b->w * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    };
    SDL_Texture* bg = texture(f.background, 1080, 1920);
    std::vector<SDL_Texture*> sprites;
    for (auto& s : f.sprites) sprites.push_back(texture(s.name, static_cast<int>(kSpriteSize), static_cast<int>(kSpriteSize)));
    TTF_Font* font = engine::Fonts::Get(false, false, kFontSize);
    std::vector<SDL_Texture*> labels;
    std::vector<SDL_Rect> labelRects;
    for (auto& l : f.labels) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, l.name.c_str(), SDL_Color{255, 255, 255, 255});
        labels.push_back(SDL_CreateTextureFromSurface(r, s));
        SDL_SetTextureBlendMode(labels.back(), SDL_BLENDMODE_BLEND);
        // SDL counts y downwards from the top. The 60-high box has its middle at l.y + 30, and the
        // text is centred on it: with l.y = 100 and a text height of 42, the top is 1920 - 100 -
        // 30 - 21 = 1769.
        labelRects.push_back({static_cast<int>(l.x), static_cast<int>(1920 - l.y - 30 - s->h / 2), s->w, s->h});
        SDL_FreeSurface(s);
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderCopy(r, bg, nullptr, nullptr);
        for (size_t i = 0; i < sprites.size(); ++i) {
            // The same flip for a sprite: y = 100 puts its top edge at 1920 - 100 - 96 = 1724.
            SDL_Rect d{static_cast<int>(f.sprites[i].x), static_cast<int>(1920 - f.sprites[i].y - kSpriteSize), static_cast<int>(kSpriteSize),
                       static_cast<int>(kSpriteSize)};
            SDL_RenderCopy(r, sprites[i], nullptr, &d);
        }
        for (size_t i = 0; i < labels.size(); ++i) SDL_RenderCopy(r, labels[i], nullptr, &labelRects[i]);
        SDL_RenderFlush(r);
    }
    // Textures belong to the renderer and the renderer draws into the surface, so they are
    // released in that order.
    for (auto* t : sprites) SDL_DestroyTexture(t);
    for (auto* t : labels) SDL_DestroyTexture(t);
    SDL_DestroyTexture(bg);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_BusyFrame_BareSdl)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
