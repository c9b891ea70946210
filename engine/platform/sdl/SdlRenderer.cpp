#include "engine/platform/sdl/SdlRenderer.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Pictures.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Contrast.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/world/WorldObjects.h"

namespace engine {

namespace {
// Multiplies the enabled groups from the object up to the root: two nested groups at 0.5 give
// 0.25. Disabled groups count as 1.
float GroupAlpha(const GameObject* o) {
    float a = 1;
    for (const GameObject* g = o; g; g = g->parent())
        if (auto* cg = g->GetComponent<CanvasGroup>(); cg && cg->enabled()) a *= cg->alpha;
    return a;
}

SDL_FRect ToF(const Rect& r) { return {r.x, r.y, r.w, r.h}; }

// The comparisons are strict, so rectangles that merely share an edge do not overlap.
bool Overlaps(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
}  // namespace

// The SDL renderer is borrowed: it is shared with the painter and the caches, and the destructor
// does not destroy it.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool present)
    : r_(renderer), present_(present), painter_(renderer), pictures_(renderer), texts_(renderer), shapes_(renderer) {
    // Pictures are made at the size they are drawn, so nearest sampling loses nothing
    // and keeps the software path fast.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
}

SdlRenderer::~SdlRenderer() {
    if (RenderBackend::current == this) RenderBackend::current = nullptr;
}

void SdlRenderer::Render() {
    DrawFrame();
    drawn_ = true;
    if (present_) SDL_RenderPresent(r_);
}

void SdlRenderer::DrawFrame() { DrawFrameIn(nullptr, nullptr); }

void SdlRenderer::DrawFrameIn(const SDL_FRect* region, const GameObject* hidden) {
    hasRegion_ = region != nullptr;
    if (region) region_ = *region;
    hidden_ = hidden;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &w, &h);
    box_ = Letterbox::Fit(w, h);
    SDL_RenderSetClipRect(r_, nullptr);
    clipSet_ = false;
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    if (hasRegion_) {
        SDL_Rect area{static_cast<int>(region_.x), static_cast<int>(region_.y), static_cast<int>(region_.w), static_cast<int>(region_.h)};
        SDL_RenderFillRect(r_, &area);
    } else {
        SDL_RenderClear(r_);
    }
    // The canvas area takes the camera's background; the bars stay black.
    Color bg = Camera::main ? Camera::main->backgroundColor : Color::Black();
    bg.a = 1;
    SDL_FRect canvasPx = ToF(box_.ToPixels(Rect{0, 0, Canvas::kWidth, Canvas::kHeight}));
    SetClip(canvasPx);
    painter_.FillRect(canvasPx, Painter::ToSdl(bg));
    DrawWorld();
    DrawCanvases();
    SDL_RenderSetClipRect(r_, nullptr);
    clipSet_ = false;
    hasRegion_ = false;
    hidden_ = nullptr;
    pictures_.EndFrame();
    texts_.EndFrame();
    shapes_.EndFrame();
}

void SdlRenderer::SetClip(const SDL_FRect& wanted) {
    SDL_FRect clip = wanted;
    if (hasRegion_) {
        float x0 = std::max(clip.x, region_.x), y0 = std::max(clip.y, region_.y);
        float x1 = std::min(clip.x + clip.w, region_.x + region_.w), y1 = std::min(clip.y + clip.h, region_.y + region_.h);
        clip = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    SDL_Rect c;
    c.x = static_cast<int>(std::lround(clip.x));
    c.y = static_cast<int>(std::lround(clip.y));
    c.w = std::max(0, static_cast<int>(std::lround(clip.x + clip.w)) - c.x);
    c.h = std::max(0, static_cast<int>(std::lround(clip.y + clip.h)) - c.y);
    if (clipSet_ && c.x == clip_.x && c.y == clip_.y && c.w == clip_.w && c.h == clip_.h) return;
    clip_ = c;
    clipSet_ = true;
    SDL_RenderSetClipRect(r_, &clip_);
}

// The pivot is a fraction of the rectangle with y up, so it is flipped for the screen: (0.5, 0) is
// the middle of the bottom edge.
Spin SdlRenderer::SpinOf(const GameObject& o, const SDL_FRect& px) const {
    Spin s;
    s.degrees = Layout::RotationOf(&o);
    s.pivot = {px.x + o.rect.pivot.x * px.w, px.y + (1 - o.rect.pivot.y) * px.h};
    return s;
}

void SdlRenderer::DrawCanvases() {
    for (GameObject* o : EventSystem::DrawOrder()) {
        auto* img = o->GetComponent<Image>();
        auto* text = o->GetComponent<Text>();
        if (img && !img->enabled()) img = nullptr;
        if (text && !text->enabled()) text = nullptr;
        if (o == hidden_ || (!img && !text)) continue;
        float alpha = GroupAlpha(o);
        if (alpha <= 0) continue;
        const bool disabled = Selectable::DrawsDisabled(o);
        Rect clip = Layout::ClipOf(o);
        if (clip.w <= 0 || clip.h <= 0) continue;
        Rect rect = Layout::RectOf(o);
        SDL_FRect clipPx = ToF(box_.ToPixels(clip));
        SDL_FRect px = ToF(box_.ToPixels(rect));
        Spin spin = SpinOf(*o, px);
        // Whatever lies wholly outside its clip (scrolled-away rows) costs nothing.
        if (!text && spin.none() && !Overlaps(px, clipPx)) continue;
        SetClip(clipPx);
        if (img) DrawImage(*o, *img, rect, alpha, spin, disabled);
        if (text) DrawText(*o, *text, rect, disabled ? alpha * kDisabledTextAlpha : alpha, spin, clipPx);
    }
}

void SdlRenderer::DrawImage(const GameObject&, const Image& img, const Rect& rect, float alpha, const Spin& spin, bool disabled) {
    Color look = img.color;
    if (disabled) {
        // The disabled look: grey of the same lightness, so its labels keep most of their contrast.
        look = GreyOf(look);
    }
    SDL_Color c = Painter::ToSdl(look, alpha);
    if (c.a == 0) return;
    SDL_FRect dst = ToF(box_.ToPixels(rect));
    SDL_Texture* tex = nullptr;
    if (!img.sprite.empty()) {
        int nw = 0, nh = 0;
        if (img.preserveAspect && PictureSource::naturalSize && PictureSource::naturalSize(img.sprite, nw, nh) && nw > 0 && nh > 0) {
            float k = std::min(dst.w / nw, dst.h / nh);
            float fw = nw * k, fh = nh * k;
            dst = {dst.x + (dst.w - fw) / 2, dst.y + (dst.h - fh) / 2, fw, fh};
        }
        tex = pictures_.Get(img.sprite, static_cast<int>(std::lround(dst.w)), static_cast<int>(std::lround(dst.h)), disabled);
    }
    if (img.type == Image::Type::Filled && img.fillAmount < 1) {
        float a = Clamp01(img.fillAmount);
        if (a <= 0) return;
        if (!tex && img.cornerRadius > 0) {
            // A rounded bar is cut like a picture of itself, so its ends stay round.
            dst = {std::round(dst.x), std::round(dst.y), std::round(dst.x + dst.w) - std::round(dst.x), std::round(dst.y + dst.h) - std::round(dst.y)};
            uint32_t rgb = (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
            tex = shapes_.Rounded(static_cast<int>(dst.w), static_cast<int>(dst.h), static_cast<int>(std::lround(img.cornerRadius * box_.scale)), rgb);
            if (tex) c = {255, 255, 255, c.a};
        }
        if (img.fillMethod == Image::FillMethod::Radial360) {
            painter_.FillUnitPolygon(Painter::RadialFill(a, img.fillOrigin, img.fillClockwise), dst, tex, c, spin, false);
            return;
        }
        int tw = 1, th = 1;
        if (tex) SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        SDL_FRect cut = dst;
        SDL_Rect src{0, 0, tw, th};
        if (img.fillMethod == Image::FillMethod::Horizontal) {
            cut.w = dst.w * a;
            src.w = std::max(1, static_cast<int>(std::lround(tw * a)));
            if (img.fillOrigin == 1) {  // from the right
                cut.x = dst.x + dst.w - cut.w;
                src.x = tw - src.w;
            }
        } else {
            cut.h = dst.h * a;
            src.h = std::max(1, static_cast<int>(std::lround(th * a)));
            if (img.fillOrigin != 1) {  // from the bottom (screen y grows downwards)
                cut.y = dst.y + dst.h - cut.h;
                src.y = th - src.h;
            }
        }
        if (tex)
            painter_.DrawTexture(tex, &src, cut, c, spin);
        else
            painter_.FillRect(cut, c, spin);
        return;
    }
    if (tex)
        painter_.DrawTexture(tex, nullptr, dst, c, spin);
    else if (img.cornerRadius > 0)
        DrawRounded(dst, img.cornerRadius * box_.scale, c, spin);
    else
        painter_.FillRect(dst, c, spin);
}

// Prefers a cached shape texture, tinted white because the colour is already part of the request,
// with only the alpha varying. If no texture comes back, the painter builds the same box from
// triangles at the unsnapped position.
void SdlRenderer::DrawRounded(SDL_FRect dst, float radius, SDL_Color c, const Spin& spin) {
    // Snapped to whole pixels so the cached shape is blitted, not scaled.
    SDL_FRect snapped{std::round(dst.x), std::round(dst.y), std::round(dst.x + dst.w) - std::round(dst.x), std::round(dst.y + dst.h) - std::round(dst.y)};
    uint32_t rgb = (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
    if (SDL_Texture* t = shapes_.Rounded(static_cast<int>(snapped.w), static_cast<int>(snapped.h), static_cast<int>(std::lround(radius)), rgb))
        painter_.DrawTexture(t, nullptr, snapped, {255, 255, 255, c.a}, spin);
    else
        painter_.FillRounded(dst, radius, c, spin);
}

void SdlRenderer::DrawText(const GameObject&, const Text& text, const Rect& rect, float alpha, const Spin& spin, const SDL_FRect& clip) {
    float a = text.color.a * alpha;
    if (a <= 0) return;
    SDL_FRect px = ToF(box_.ToPixels(rect));
    const TextBlock* block = texts_.Get(text, box_.scale, static_cast<int>(std::lround(px.w)), static_cast<int>(std::lround(px.h)));
    if (!block && !text.caret) return;
    int align = static_cast<int>(text.alignment);
    int h = align % 3, v = align / 3;  // v: 0 upper, 1 middle, 2 lower
    const float bw = block ? static_cast<float>(block->w) : 0, bh = block ? static_cast<float>(block->h) : text.fontSize * box_.scale * 1.2f;
    float x = h == 0 ? px.x : (h == 1 ? px.x + (px.w - bw) / 2 : px.x + px.w - bw);
    float y = v == 0 ? px.y : (v == 1 ? px.y + (px.h - bh) / 2 : px.y + px.h - bh);
    // Whole pixels keep glyphs crisp.
    SDL_FRect dst{std::round(x), std::round(y), bw, bh};
    if (spin.none() && !Overlaps(dst, clip) && !text.caret) return;
    if (block) painter_.DrawTexture(block->texture, nullptr, dst, Painter::ToSdl(Color::White(), a), spin);
    if (text.caret) {
        // After the last line's end is close enough for the one-line fields that have a caret.
        const float ch = text.fontSize * box_.scale * 1.1f;
        SDL_FRect bar{dst.x + bw + 3 * box_.scale, std::round(dst.y + (bh - ch) / 2), std::max(2.f, 4 * box_.scale), ch};
        painter_.FillRect(bar, Painter::ToSdl(text.color, a), spin);
    }
}

bool SdlRenderer::DrawRegion(const Rect& region, const GameObject* hidden, Pixels& out) {
    if (!output_) return false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &w, &h);
    box_ = Letterbox::Fit(w, h);
    Rect px = box_.ToPixels(region);
    int x0 = std::clamp(static_cast<int>(std::floor(px.x)), 0, w), y0 = std::clamp(static_cast<int>(std::floor(px.y)), 0, h);
    int x1 = std::clamp(static_cast<int>(std::ceil(px.x + px.w)), 0, w), y1 = std::clamp(static_cast<int>(std::ceil(px.y + px.h)), 0, h);
    out = Pixels{};
    out.scale = box_.scale;
    out.x = x0;
    out.y = y0;
    out.w = x1 - x0;
    out.h = y1 - y0;
    if (out.w <= 0 || out.h <= 0) return true;
    SDL_FRect area{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(out.w), static_cast<float>(out.h)};
    DrawFrameIn(&area, hidden);
    drawn_ = false;  // the surface holds a partial frame now
    SDL_RenderFlush(r_);
    SDL_Surface* s = output_;
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    const bool locked = SDL_MUSTLOCK(s) && SDL_LockSurface(s) == 0;
    out.argb.resize(static_cast<size_t>(out.w) * out.h);
    for (int y = 0; y < out.h; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y0 + y) * s->pitch);
        std::copy(row + x0, row + x1, out.argb.begin() + static_cast<std::ptrdiff_t>(y) * out.w);
    }
    if (locked) SDL_UnlockSurface(s);
    return true;
}

float SdlRenderer::DrawnTextSize(const GameObject& o) {
    auto* text = o.GetComponent<Text>();
    if (!text) return 0;
    SDL_FRect px = ToF(box_.ToPixels(Layout::RectOf(&o)));
    const TextBlock* block = texts_.Get(*text, box_.scale, static_cast<int>(std::lround(px.w)), static_cast<int>(std::lround(px.h)));
    return block ? block->pixelSize / box_.scale : static_cast<float>(text->fontSize);
}

// Returns false with a reason in error when any stage fails. A redraw made here is a full
// DrawFrame, so it also advances the caches by one frame.
bool SdlRenderer::SaveScreenshot(const std::string& path, std::string& error) {
    // A window's frame is gone once presented, so it is drawn again to be read back.
    if (present_ || !drawn_) {
        DrawFrame();
        drawn_ = true;
    }
    if (output_) {
        // SDL batches draw commands; flushing makes the pending ones land in the surface before
        // its pixels are read.
        SDL_RenderFlush(r_);
        return WritePng(output_, path, error);
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        error = std::string("cannot allocate the screenshot: ") + SDL_GetError();
        return false;
    }
    bool ok = SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    if (!ok) error = std::string("cannot read the frame: ") + SDL_GetError();
    // The short circuit keeps the read error from being overwritten by a write error, and the
    // surface is freed either way.
    ok = ok && WritePng(s, path, error);
    SDL_FreeSurface(s);
    return ok;
}

namespace {
// Plain C state only between setjmp and the calls that may jump back to it.
bool WriteArgbRows(FILE* file, SDL_Surface* surface) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // libpng reports a fatal error by jumping back to this setjmp, which then returns non-zero. A
    // failed info allocation and any later write error thus share one cleanup.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(surface->w), static_cast<png_uint_32>(surface->h), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // ARGB8888 words lie in memory as B, G, R, A on this little-endian target.
    png_set_bgr(png);
    // Rows are stepped by pitch, not by width * 4, because SDL may pad each row.
    for (int y = 0; y < surface->h; ++y)
        png_write_row(png, static_cast<png_const_bytep>(surface->pixels) + static_cast<size_t>(y) * surface->pitch);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}
}  // namespace

bool SdlRenderer::WritePng(SDL_Surface* surface, const std::string& path, std::string& error) {
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "the PNG rows are written in little-endian ARGB order");
    // Converts only when the format differs; a converted copy belongs to this function and is
    // freed below, while the caller's surface is left alone.
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888 ? surface
                                                                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) {
        error = std::string("cannot convert the screenshot: ") + SDL_GetError();
        return false;
    }
    const bool locked = SDL_MUSTLOCK(argb) && SDL_LockSurface(argb) == 0;
    FILE* file = std::fopen(path.c_str(), "wb");
    bool ok = file && WriteArgbRows(file, argb);
    // Buffered bytes may only reach the disk on closing, so a full disk can first show up here.
    if (file && std::fclose(file) != 0) ok = false;
    if (locked) SDL_UnlockSurface(argb);
    if (argb != surface) SDL_FreeSurface(argb);
    if (!ok) {
        error = "cannot write " + path;
        // Removes a partly written file, so that it is not mistaken for a finished screenshot.
        std::remove(path.c_str());
    }
    return ok;
}

}  // namespace engine
