/*
 * Works out where an interface object lies on the reference canvas by walking its parents on each
 * call, with no cached results. Solve climbs to the outermost canvas, then comes back down,
 * fitting each rectangle into its parent's unscaled one while gathering the scales into one
 * transform. RectOf and LocalLayoutRect each return one part of that result, and ClipOf intersects
 * the masks above an object by calling RectOf on them.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <vector>

#include "engine/ui/Canvas.h"

namespace engine::Layout {

Canvas* CanvasOf(const GameObject* obj) {
    Canvas* found = nullptr;
    for (const GameObject* o = obj; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) found = c;  // the outermost canvas lays out the tree
    return found;
}

bool IsUi(const GameObject* obj) { return CanvasOf(obj) != nullptr; }

namespace {
// A scale a followed by a shift b, separately for each axis.
struct Affine {
    Vector2 a{1, 1}, b{0, 0};
    Vector2 Apply(Vector2 p) const { return {a.x * p.x + b.x, a.y * p.y + b.y}; }
    Rect Apply(const Rect& r) const {
        Vector2 p0 = Apply(Vector2{r.x, r.y});
        Vector2 p1 = Apply(Vector2{r.x + r.w, r.y + r.h});
        // A negative scale swaps the corners, so the minimum and the absolute difference keep
        // width and height from going negative.
        return {std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::abs(p1.x - p0.x), std::abs(p1.y - p0.y)};
    }
};

struct Solved {
    Rect local;    // in the parent's layout space
    Rect world;    // on the canvas
    Affine toCanvas;  // maps this object's layout space to the canvas
};

Solved Solve(const GameObject* obj) {
    std::vector<const GameObject*> chain;
    const GameObject* canvasObj = nullptr;
    for (const GameObject* o = obj; o; o = o->parent()) {
        chain.push_back(o);
        // Overwritten at each canvas on the way up, so the outermost one remains.
        if (o->GetComponent<Canvas>()) canvasObj = o;
    }
    Solved s;
    s.local = {0, 0, Canvas::kWidth, Canvas::kHeight};
    s.world = s.local;
    if (!canvasObj) return s;
    // The chain runs from the object up to the root. A reverse iterator made from this position
    // starts one element before it, at the canvas's child. If the object is the canvas itself, the
    // loop does not run and the full reference rectangle is returned.
    auto it = std::find(chain.begin(), chain.end(), canvasObj);
    Rect parentRect{0, 0, Canvas::kWidth, Canvas::kHeight};
    Affine acc;
    // The canvas object itself fills the reference canvas; lay out from its children down.
    for (auto rit = std::make_reverse_iterator(it); rit != chain.rend(); ++rit) {
        const GameObject* o = *rit;
        Rect local = o->rect.LocalRectIn(parentRect);
        Vector2 pivotPt{local.x + o->rect.pivot.x * local.w, local.y + o->rect.pivot.y * local.h};
        s.local = local;
        s.world = acc.Apply(local);
        // Scaling by 0.5 about a pivot at x = 100 gives a = 0.5 and b = 50, so the pivot stays at
        // 100.
        Vector2 sc{o->rect.localScale.x, o->rect.localScale.y};
        // acc' = acc o (scale about pivot)
        Affine scale{sc, {pivotPt.x - pivotPt.x * sc.x, pivotPt.y - pivotPt.y * sc.y}};
        Affine next{{acc.a.x * scale.a.x, acc.a.y * scale.a.y}, {acc.a.x * scale.b.x + acc.b.x, acc.a.y * scale.b.y + acc.b.y}};
        acc = next;
        s.world = acc.Apply(local);
        // Children are fitted into the unscaled rectangle, since acc already carries the scale;
        // passing the scaled one would apply it twice.
        parentRect = local;
    }
    s.toCanvas = acc;
    return s;
}
}  // namespace

Rect RectOf(const GameObject* obj) { return Solve(obj).world; }
Rect LocalLayoutRect(const GameObject* obj) { return Solve(obj).local; }

Vector2 ScaleOf(const GameObject* obj) {
    Vector2 s{1, 1};
    for (const GameObject* o = obj; o; o = o->parent()) {
        s.x *= o->rect.localScale.x;
        s.y *= o->rect.localScale.y;
        if (o->GetComponent<Canvas>()) break;
    }
    return s;
}

float RotationOf(const GameObject* obj) {
    float r = 0;
    for (const GameObject* o = obj; o; o = o->parent()) r += o->rect.rotation;
    return r;
}

// Starts at the parent, so a mask clips its descendants but not itself.
Rect ClipOf(const GameObject* obj) {
    Rect clip{0, 0, Canvas::kWidth, Canvas::kHeight};
    for (const GameObject* o = obj ? obj->parent() : nullptr; o; o = o->parent()) {
        if (!o->GetComponent<RectMask2D>()) continue;
        Rect m = RectOf(o);
        float x0 = std::max(clip.x, m.x), y0 = std::max(clip.y, m.y);
        float x1 = std::min(clip.x + clip.w, m.x + m.w), y1 = std::min(clip.y + clip.h, m.y + m.h);
        // Masks that do not overlap give a zero size instead of a negative one.
        clip = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    return clip;
}

}  // namespace engine::Layout
