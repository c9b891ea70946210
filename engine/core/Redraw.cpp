#include "engine/core/Redraw.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

void DrawnState::Add(const std::string& s) {
    Add(static_cast<std::uint64_t>(s.size()));
    size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, s.data() + i, 8);
        Add(w);
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, s.data() + i, s.size() - i);
    Add(tail);
}

namespace {
void AddObject(const GameObject& o, DrawnState& d) {
    // Inactive subtrees draw nothing; their own state does not matter until they show.
    if (!o.activeSelf() || o.destroying()) return;
    d.Add(&o);
    const RectTransform& r = o.rect;
    for (float f : {r.anchorMin.x, r.anchorMin.y, r.anchorMax.x, r.anchorMax.y, r.pivot.x, r.pivot.y, r.anchoredPosition.x,
                    r.anchoredPosition.y, r.sizeDelta.x, r.sizeDelta.y, r.localScale.x, r.localScale.y, r.localScale.z, r.rotation,
                    r.localPosition.x, r.localPosition.y, r.localPosition.z})
        d.Add(f);
    for (auto& c : o.components()) {
        d.Add(c.get());
        d.Add(c->enabled());
        if (c->enabled()) c->AddDrawnState(d);
    }
    // The number of children closes the list, so moving one between parents changes the digest.
    for (auto& ch : o.children()) AddObject(*ch, d);
    d.Add(static_cast<std::uint64_t>(o.children().size()));
}
}  // namespace

std::uint64_t Redraw::Digest() {
    DrawnState d;
    d.Add(Screen::width);
    d.Add(Screen::height);
    for (auto& root : World::Get().roots()) AddObject(*root, d);
    return d.value();
}

bool Redraw::Needed() {
    current_ = Digest();
    return requested_ || !haveLast_ || current_ != last_;
}

void Redraw::Drawn() {
    requested_ = false;
    haveLast_ = true;
    last_ = current_;
}

}  // namespace engine
