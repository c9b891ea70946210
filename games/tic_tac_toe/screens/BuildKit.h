#pragma once
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Build.h"

// Small helpers the game's screen builders share: its colours, and buttons bound
// to a component's method through a weak handle.
namespace Tic_Tac_Toe::Scripts::Screens::Kit {

inline constexpr unsigned kBackground = 0x2A1B3D;
inline constexpr unsigned kPanel = 0xFFF8E7;
inline constexpr unsigned kInk = 0x2B2B2B;
inline constexpr unsigned kPurple = 0x8E24AA;
inline constexpr unsigned kGreen = 0x43A047;
inline constexpr unsigned kBlue = 0x3F7CF4;
inline constexpr unsigned kOrange = 0xFB8C00;
inline constexpr unsigned kRed = 0xE5484D;
inline constexpr unsigned kGold = 0xFFD54F;

template <class T, class F>
std::function<void()> Call(T* target, F fn) {
    engine::Ref<T> ref(target);
    return [ref, fn] {
        if (T* t = ref.get()) fn(*t);
    };
}

// A button bound to `handler` ("Class.Method"), captioned and placed.
inline engine::ui::Node Button(engine::GameObject* parent, const std::string& name, const std::string& handler, std::function<void()> fn,
                               const std::string& caption, float x, float y, float w = 480, float h = 130, unsigned color = kBlue,
                               int fontSize = 52) {
    auto b = engine::ui::Btn(parent, name, handler, std::move(fn), engine::Color::Rgb(color)).Size(w, h).Pos(x, y).Round(h / 2.5f);
    if (!caption.empty()) b.Caption(caption, fontSize);
    return b;
}

// A round button showing an icon.
inline engine::ui::Node IconButton(engine::GameObject* parent, const std::string& name, const std::string& handler, std::function<void()> fn,
                                   const std::string& icon, float x, float y, unsigned color = 0x4A3566) {
    auto b = Button(parent, name, handler, std::move(fn), "", x, y, 130, 130, color);
    engine::ui::Picture(b, name + "Icon", icon, 84, 84);
    return b;
}

// A dimmer over everything with a rounded box in the middle.
inline engine::ui::Node Modal(engine::GameObject* parent, const std::string& name, float w, float h, engine::ui::Node* box) {
    auto dim = engine::ui::Panel(parent, name, engine::Color::Rgb(0x000000, 0.6f));
    auto b = engine::ui::Panel(dim, "box", engine::Color::Rgb(kPanel)).Round(44);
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

}  // namespace Tic_Tac_Toe::Scripts::Screens::Kit
