#include "engine/core/Redraw.h"

#include <type_traits>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

void DrawnState::Add(const std::string& s) {
    Add(static_cast<std::uint64_t>(s.size()));
    AddBytes(s.data(), s.size());
}

namespace {
void AddObject(const GameObject& o, DrawnState& d) {
    // Inactive subtrees draw nothing; their own state does not matter until they show.
    if (!o.activeSelf() || o.destroying()) return;
    d.Add(&o);
    static_assert(std::is_trivially_copyable_v<RectTransform> && sizeof(RectTransform) == 17 * sizeof(float),
                  "the transform is hashed as plain floats");
    d.AddBytes(&o.rect, sizeof(RectTransform));
    for (auto& c : o.components()) {
        // A component's address and whether it is enabled, in one word (addresses are aligned).
        d.Add(reinterpret_cast<std::uintptr_t>(c.get()) | (c->enabled() ? 1u : 0u));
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
