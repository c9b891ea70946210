/*
 * Turns the frame's pointer events and typed characters into handler calls on game objects.
 * Process sends each event through Raycast, which searches the interface from front to back and
 * falls back to world colliders, then compares the hit with the hovered, pressed and selected
 * references to choose the enter, exit, down, up and click calls. Those references outlive the
 * frame, so a release can be matched with an earlier press. Input::BeginFrame has to fill the
 * frame lists first, and since Process does not empty them, a second call in the same frame would
 * deliver everything twice.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/world/WorldObjects.h"

namespace engine {

namespace {
// Parents go in before their children and siblings in list order, which gives back-to-front order.
// An inactive or dying object takes its whole subtree out.
void Collect(GameObject* o, std::vector<GameObject*>& out) {
    if (!o->activeSelf() || o->destroying()) return;
    out.push_back(o);
    for (auto& ch : o->children()) Collect(ch.get(), out);
}

void FindCanvases(GameObject* o, std::vector<Canvas*>& out) {
    if (!o->activeSelf()) return;
    if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) {
        out.push_back(c);
        return;  // nested canvases draw with their parent
    }
    for (auto& ch : o->children()) FindCanvases(ch.get(), out);
}

// Climbs from o to the nearest object with an active, enabled component that implements H. A
// disabled handler is passed over, so the search goes on to its ancestors; a null o gives null.
template <class H>
GameObject* HandlerFor(GameObject* o) {
    for (GameObject* g = o; g; g = g->parent())
        for (auto& c : g->components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return g;
    return nullptr;
}

// A single CanvasGroup on the object or above it is enough to let the pointer through, either by
// its flag or by being fully transparent.
bool BlocksRaycasts(const GameObject* o) {
    for (const GameObject* g = o; g; g = g->parent())
        if (auto* cg = g->GetComponent<CanvasGroup>(); cg && (!cg->blocksRaycasts || cg->alpha <= 0)) return false;
    return true;
}

template <class H, class F>
void Send(GameObject* handler, F f) {
    if (!handler) return;
    Ref<GameObject> keep(handler);
    // A handler may add or remove components, so the loop runs over a copied list and checks each
    // entry again just before calling it.
    std::vector<Ref<Component>> comps;
    for (auto& c : handler->components()) comps.emplace_back(c.get());
    for (auto& r : comps)
        if (Component* c = r.get())
            if (auto* h = dynamic_cast<H*>(c); h && c->isActiveAndEnabled()) f(h);
}
}  // namespace

std::vector<GameObject*> EventSystem::DrawOrder() {
    std::vector<Canvas*> canvases;
    for (auto& r : World::Get().roots()) FindCanvases(r.get(), canvases);
    // Stability matters for ties: canvases with orders 0, 5, 0 in the tree come out first, third,
    // second, so of two equals the later one is in front.
    std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<GameObject*> out;
    for (auto* c : canvases) Collect(&c->gameObject(), out);
    return out;
}

EventSystem::Hit EventSystem::Raycast(Vector2 p) {
    auto order = DrawOrder();
    // Walking backwards makes the first match the topmost one.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject* o = *it;
        auto* g = o->GetComponent<Graphic>();
        if (!g || !g->enabled() || !g->raycastTarget) continue;
        if (!BlocksRaycasts(o)) continue;
        Rect r = Layout::RectOf(o);
        if (!r.Contains(p) || !Layout::ClipOf(o).Contains(p)) continue;
        // A click handler is preferred even when a press handler sits nearer. The hit is returned
        // even if neither exists, so a plain raycast graphic still covers what lies behind it.
        return {o, HandlerFor<IPointerClickHandler>(o) ? HandlerFor<IPointerClickHandler>(o) : HandlerFor<IPointerDownHandler>(o), false};
    }
    // Nothing of the interface is there: try world colliders, front-most first.
    Camera* cam = Camera::main.get();
    if (!cam) return {};
    Vector2 w = cam->CanvasToWorld(p);
    GameObject* best = nullptr;
    int bestOrder = -1 << 30;
    std::vector<BoxCollider2D*> colliders;
    for (auto& r : World::Get().roots()) r->GetComponentsInChildren(colliders);
    for (auto* c : colliders) {
        if (!c->isActiveAndEnabled() || Layout::IsUi(&c->gameObject()) || !c->ContainsWorld(w)) continue;
        auto* sr = c->GetComponent<SpriteRenderer>();
        int order = sr ? sr->sortingOrder : 0;
        // With >= the later collider wins a tie: orders 0, 2, 2 pick the third. A collider without
        // a sprite counts as order 0.
        if (order >= bestOrder) {
            bestOrder = order;
            best = &c->gameObject();
        }
    }
    if (!best) return {};
    GameObject* h = HandlerFor<IPointerClickHandler>(best);
    return {best, h ? h : HandlerFor<IPointerDownHandler>(best), true};
}

GameObject* EventSystem::HandlerOf(GameObject* obj) {
    GameObject* h = HandlerFor<IPointerClickHandler>(obj);
    return h ? h : HandlerFor<IPointerDownHandler>(obj);
}

// The result is in canvas units for both kinds of object. On false, out is left untouched.
bool EventSystem::CenterOf(const GameObject* obj, Vector2& out) {
    if (!obj) return false;
    if (Layout::IsUi(obj)) {
        out = Layout::RectOf(obj).Center();
        return true;
    }
    auto* col = obj->GetComponent<BoxCollider2D>();
    Camera* cam = Camera::main.get();
    if (!col || !cam) return false;
    out = cam->WorldToCanvas(col->WorldCenter());
    return true;
}

void EventSystem::Process() {
    for (auto& e : Input::FramePointers()) {
        if (!Input::multiTouchEnabled && e.pointerId != 0) continue;
        Hit hit = Raycast(e.position);
        // Without a handler the hover falls back to the bare target, so enter and exit can still
        // reach it.
        GameObject* over = hit.handler ? hit.handler : hit.target;
        if (over != hovered_.get()) {
            Send<IPointerExitHandler>(hovered_.get(), [](auto* h) { h->OnPointerExit(); });
            hovered_ = Ref<GameObject>(over);
            Send<IPointerEnterHandler>(over, [](auto* h) { h->OnPointerEnter(); });
        }
        if (e.kind == PointerEvent::Kind::Down) {
            pressed_ = Ref<GameObject>(hit.handler);
            if (selected.get() != hit.handler) {
                // Editing ends on the old field while it is still the selected object. A press on
                // something without a handler also lands here and clears the selection.
                if (GameObject* prev = selected.get())
                    if (auto* f = prev->GetComponent<InputField>(); f && f->isFocused()) f->EndEdit();
                selected = Ref<GameObject>(hit.handler);
            }
            Send<IPointerDownHandler>(hit.handler, [](auto* h) { h->OnPointerDown(); });
        } else if (e.kind == PointerEvent::Kind::Up) {
            GameObject* was = pressed_.get();
            pressed_ = nullptr;
            Send<IPointerUpHandler>(was, [](auto* h) { h->OnPointerUp(); });
            // The release goes to the pressed object wherever the pointer is now, but a click
            // needs both ends on the same handler: press on A and release over B gives A its
            // OnPointerUp and nobody a click.
            if (was && was == hit.handler) Send<IPointerClickHandler>(was, [](auto* h) { h->OnPointerClick(); });
        }
    }
    // Typed characters go to the focused text field.
    if (!Input::FrameChars().empty())
        if (GameObject* s = selected.get())
            if (auto* f = s->GetComponent<InputField>(); f && f->isFocused())
                for (char32_t c : Input::FrameChars()) f->TypeChar(c);
}

void EventSystem::Reset() {
    selected = nullptr;
    pressed_ = nullptr;
    hovered_ = nullptr;
}

}  // namespace engine
