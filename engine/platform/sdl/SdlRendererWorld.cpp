// The world-space pass of SdlRenderer: sprites, lines and particles through the main camera.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/world/WorldObjects.h"

namespace engine {

namespace {
// A drawable found by Collect. The pointer is borrowed from its GameObject and used only within
// the DrawWorld call that gathered it, which casts it back to its concrete type.
struct Item {
    int order;
    Component* c;
};

// Walks the tree depth first, parent before children, so `out` ends up in tree order. An inactive
// or dying object cuts off its whole subtree, while a disabled component drops only itself.
void Collect(GameObject* o, std::vector<Item>& out) {
    if (!o->activeSelf() || o->destroying()) return;
    if (o->GetComponent<Canvas>()) return;  // interface trees are drawn by the canvas pass
    for (auto& comp : o->components()) {
        if (!comp->enabled()) continue;
        if (auto* s = dynamic_cast<SpriteRenderer*>(comp.get()))
            out.push_back({s->sortingOrder, s});
        else if (auto* l = dynamic_cast<LineRenderer*>(comp.get()))
            out.push_back({l->sortingOrder, l});
        else if (auto* p = dynamic_cast<ParticleSystem*>(comp.get()))
            out.push_back({p->sortingOrder, p});
    }
    for (auto& ch : o->children()) Collect(ch.get(), out);
}

// Adds up the offsets to the root. Ancestors' scale and rotation do not enter, so a child at (2,
// 0) under a root at (5, 1) is at (7, 1) whatever the root's scale.
Vector2 WorldPos(const GameObject& o) {
    Vector2 p{0, 0};
    for (const GameObject* g = &o; g; g = g->parent()) {
        p.x += g->rect.localPosition.x;
        p.y += g->rect.localPosition.y;
    }
    return p;
}

Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void SdlRenderer::DrawWorld() {
    Camera* cam = Camera::main.get();
    if (!cam || !cam->isActiveAndEnabled()) return;
    std::vector<Item> items;
    for (auto& r : World::Get().roots()) Collect(r.get(), items);
    if (items.empty()) return;
    // Stability matters: drawables of equal order stay in tree order, so a child's sprite lands
    // over its parent's in every frame.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
    const float k = cam->UnitsPerWorld() * box_.scale;  // output pixels per world unit
    auto toPx = [&](Vector2 w) {
        Vector2 p = box_.ToPixels(cam->WorldToCanvas(w));
        return SDL_FPoint{p.x, p.y};
    };
    std::vector<SDL_Vertex> verts;
    std::vector<int> idx;
    for (const Item& it : items) {
        GameObject& o = it.c->gameObject();
        if (auto* s = dynamic_cast<SpriteRenderer*>(it.c)) {
            // The sign is kept here because a negative size or scale mirrors the sprite; the
            // magnitude alone gives the drawn size.
            float sx = s->size.x * o.rect.localScale.x, sy = s->size.y * o.rect.localScale.y;
            float w = std::abs(sx) * k, h = std::abs(sy) * k;
            if (w < 0.5f || h < 0.5f) continue;
            SDL_FPoint c = toPx(WorldPos(o));
            SDL_FRect dst{c.x - w / 2, c.y - h / 2, w, h};
            float reach = std::max(w, h);
            // `reach` exceeds half the diagonal, so a rotated sprite is not culled while a corner
            // still shows: at 100x40 it is 100, against a half diagonal of about 54.
            if (c.x + reach < 0 || c.y + reach < 0 || c.x - reach > box_.outW || c.y - reach > box_.outH) continue;
            Spin spin{Layout::RotationOf(&o), c};
            // A mirrored size and the flip flag cancel each other out, hence the comparison with
            // != on each axis.
            int flip = ((sx < 0) != s->flipX ? SDL_FLIP_HORIZONTAL : 0) | ((sy < 0) != s->flipY ? SDL_FLIP_VERTICAL : 0);
            SDL_Color col = Painter::ToSdl(s->color);
            // Without a sprite, or when no texture comes back, the same rectangle is filled with
            // the plain colour.
            SDL_Texture* tex = s->sprite.empty() ? nullptr
                                                 : pictures_.Get(s->sprite, static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)));
            if (tex)
                painter_.DrawTexture(tex, nullptr, dst, col, spin, static_cast<SDL_RendererFlip>(flip));
            else
                painter_.FillRect(dst, col, spin);
        } else if (auto* l = dynamic_cast<LineRenderer*>(it.c)) {
            // One point has no direction, and the normal taken at index 0 below reads point 1.
            if (l->positions.size() < 2) continue;
            Vector2 base = l->useWorldSpace ? Vector2{} : WorldPos(o);
            // Running length at each point, so width and colour change with distance, not with
            // point count: (0,0), (3,4), (3,10) give 0, 5, 11 and t = 0, 0.45, 1.
            std::vector<float> along{0};
            for (size_t i = 1; i < l->positions.size(); ++i) {
                auto& a = l->positions[i - 1];
                auto& b = l->positions[i];
                along.push_back(along.back() + std::hypot(b.x - a.x, b.y - a.y));
            }
            // When all points coincide the length is 0; dividing by 1 instead keeps t at 0.
            float total = along.back() > 0 ? along.back() : 1;
            // One pair of vertices per point, offset along the mitred normal, so segments meet without gaps.
            std::vector<SDL_FPoint> pts;
            for (auto& q : l->positions) pts.push_back(toPx(base + Vector2{q.x, q.y}));
            auto normal = [&](size_t a, size_t b) {
                float dx = pts[b].x - pts[a].x, dy = pts[b].y - pts[a].y, len = std::hypot(dx, dy);
                return len > 0 ? SDL_FPoint{-dy / len, dx / len} : SDL_FPoint{0, 0};
            };
            verts.clear();
            idx.clear();
            const size_t n = pts.size();
            for (size_t i = 0; i < n; ++i) {
                // The end points have one neighbouring segment each, so they use its normal for
                // both sides.
                SDL_FPoint a = i > 0 ? normal(i - 1, i) : normal(i, i + 1);
                SDL_FPoint b = i + 1 < n ? normal(i, i + 1) : a;
                SDL_FPoint m{a.x + b.x, a.y + b.y};
                float ml = std::hypot(m.x, m.y);
                // On a full reversal the two normals cancel and leave no direction, so the
                // incoming one is used.
                m = ml > 1e-4f ? SDL_FPoint{m.x / ml, m.y / ml} : a;
                // Cosine of half the turn. Dividing by it keeps the line's width through a bend: a
                // right angle gives 0.707, so the corner reaches 1.41 times the half width.
                float cosHalf = m.x * a.x + m.y * a.y;
                float t = along[i] / total;
                float half = (l->startWidth + (l->endWidth - l->startWidth) * t) * k / 2;
                float reach = half / std::max(cosHalf, 0.5f);  // sharp turns are capped at twice the width
                SDL_Color c = Painter::ToSdl(Lerp(l->startColor, l->endColor, t));
                verts.push_back({{pts[i].x + m.x * reach, pts[i].y + m.y * reach}, c, {0, 0}});
                verts.push_back({{pts[i].x - m.x * reach, pts[i].y - m.y * reach}, c, {0, 0}});
                if (i + 1 < n) {
                    int v = static_cast<int>(2 * i);
                    // Two triangles fill the quad between this point's pair (v, v+1) and the next
                    // one's (v+2, v+3), which the next pass of the loop adds.
                    idx.insert(idx.end(), {v, v + 1, v + 3, v, v + 3, v + 2});
                }
            }
            painter_.Triangles(verts, idx);
        } else if (auto* p = dynamic_cast<ParticleSystem*>(it.c)) {
            Vector2 base = WorldPos(o);
            verts.clear();
            idx.clear();
            constexpr int kSides = 10;
            for (auto& part : p->particles()) {
                if (part.age >= part.lifetime) continue;
                float life = part.lifetime > 0 ? part.age / part.lifetime : 1;
                // For example, age 3 of lifetime 4 gives life 0.75 and fade 0.5.
                float fade = life > 0.5f ? 2 * (1 - life) : 1;  // fade out over the second half of its life
                SDL_Color col = Painter::ToSdl(part.color, fade);
                if (col.a == 0) continue;
                SDL_FPoint c = toPx(base + part.position);
                float r = std::max(0.5f, part.size * k / 2);
                // Index of this particle's centre; its fan is numbered from here because all
                // particles of the system share one vertex list.
                int n = static_cast<int>(verts.size());
                verts.push_back({c, col, {0, 0}});
                for (int i = 0; i < kSides; ++i) {
                    float ang = 6.2831853f * i / kSides;
                    verts.push_back({{c.x + r * std::cos(ang), c.y + r * std::sin(ang)}, col, {0, 0}});
                }
                // The modulo closes the disc: at i = 9 the triangle joins rim vertex n + 10 back
                // to n + 1.
                for (int i = 0; i < kSides; ++i) idx.insert(idx.end(), {n, n + 1 + i, n + 1 + (i + 1) % kSides});
            }
            painter_.Triangles(verts, idx);
        }
    }
}

}  // namespace engine
