#pragma once
#include <cmath>
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/Build.h"

// The shapes every game's screen builders make: buttons bound to a component's method through a
// weak handle, a dimmed modal box, titles, plain boxes and a breathing scale. Each game keeps its
// own colours and passes them in.
namespace Project::Scripts::Ui {

// The colours the games' screens share; a game's kit adds its own background and accents.
namespace Colors {
inline constexpr unsigned kPanel = 0xFFF8E7;
inline constexpr unsigned kInk = 0x2B2B2B;
inline constexpr unsigned kGreen = 0x43A047;
inline constexpr unsigned kOrange = 0xE65100;  // dark enough for white captions
inline constexpr unsigned kRed = 0xE5484D;
inline constexpr unsigned kGold = 0xFFD54F;
}  // namespace Colors

inline constexpr unsigned kButton = 0x3F7CF4;

// A handler that calls `fn` on `target` while it lives and does nothing after.
template <class T, class F>
std::function<void()> Call(T* target, F fn) {
    engine::Ref<T> ref(target);
    return [ref, fn] {
        if (T* t = ref.get()) fn(*t);
    };
}

// A button bound to `handler` ("Class.Method"), captioned and placed.
inline engine::ui::Node Button(engine::GameObject* parent, const std::string& name, const std::string& handler, std::function<void()> fn,
                               const std::string& caption, float x, float y, float w = 480, float h = 130, unsigned color = kButton,
                               int fontSize = 52) {
    auto b = engine::ui::Btn(parent, name, handler, std::move(fn), engine::Color::Rgb(color)).Size(w, h).Pos(x, y).Round(h / 2.5f);
    if (!caption.empty()) b.Caption(caption, fontSize);
    return b;
}

// A full-screen panel in a colour, or a picture over it.
inline engine::ui::Node Backdrop(engine::GameObject* parent, const std::string& name, unsigned color, const std::string& sprite = "") {
    return engine::ui::Panel(parent, name, engine::Color::Rgb(color), sprite);
}

// A dimmer over everything with a rounded box in the middle.
inline engine::ui::Node Modal(engine::GameObject* parent, const std::string& name, float w, float h, engine::ui::Node* box) {
    auto dim = engine::ui::Panel(parent, name, engine::Color::Rgb(0x000000, 0.6f));
    auto b = engine::ui::Panel(dim, "box", engine::Color::Rgb(Colors::kPanel)).Round(44);
    b.go->rect = {};
    b.Size(w, h);
    if (box) *box = b;
    return dim;
}

inline engine::ui::Node Title(engine::GameObject* parent, const std::string& name, const std::string& text, float y, int size = 72,
                              unsigned color = 0xFFFFFF) {
    auto t = engine::ui::Label(parent, name, text, size, engine::Color::Rgb(color));
    t.Pos(0, y).Size(980, static_cast<float>(size) * 1.6f);
    t.text()->bold = true;
    return t;
}

// A panel whose rect is its own (not stretched), at a size and place.
inline engine::ui::Node Box(engine::GameObject* parent, const std::string& name, unsigned color, float w, float h, float x, float y,
                            float alpha = 1) {
    auto p = engine::ui::Panel(parent, name, engine::Color::Rgb(color, alpha));
    p.go->rect = {};
    p.Size(w, h).Pos(x, y);
    return p;
}

// A looping breath of an object's scale, for frames and idle dice.
inline engine::Animator::State Pulse(engine::Ref<engine::GameObject> obj, float amount, float length) {
    engine::Animator::State st;
    st.length = length;
    st.loop = true;
    st.sample = [obj, amount](float t) {
        const float s = 1 + amount * std::sin(t * 6.2831853f);
        if (auto* o = obj.get()) o->rect.localScale = {s, s, 1};
    };
    return st;
}

}  // namespace Project::Scripts::Ui
