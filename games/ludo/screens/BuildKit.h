#pragma once
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Build.h"
#include "engine/ui/Graphic.h"
#include "shell/ui/Kit.h"

// Ludo's colours and the shared screen-building shapes its menu, windows and match use.
namespace Ludo::Kit {

inline constexpr unsigned kBackground = 0x4A148C;
inline constexpr unsigned kBlue = Project::Scripts::Ui::kButton;
inline constexpr unsigned kLavender = 0xD1C4E9;

using namespace Project::Scripts::Ui::Colors;
using Project::Scripts::Ui::Box;
using Project::Scripts::Ui::Call;
using Project::Scripts::Ui::Title;

// The shared button in Ludo's blue unless told otherwise.
inline engine::ui::Node Button(engine::GameObject* parent, const std::string& name, const std::string& handler, std::function<void()> fn,
                               const std::string& caption, float x, float y, float w = 520, float h = 140, unsigned color = kBlue,
                               int fontSize = 52) {
    return Project::Scripts::Ui::Button(parent, name, handler, std::move(fn), caption, x, y, w, h, color, fontSize);
}

// A round button showing an icon and no caption.
inline engine::ui::Node IconButton(engine::GameObject* parent, const std::string& name, const std::string& handler, std::function<void()> fn,
                                   const std::string& icon, float x, float y, float size = 120, unsigned color = 0x2E1A5C) {
    auto b = Button(parent, name, handler, std::move(fn), "", x, y, size, size, color);
    engine::ui::Picture(b, name + "Icon", icon, size * 0.7f, size * 0.7f).NoRaycast();
    return b;
}

// A window: a dimmer that takes every tap (or Ludo's background when `dim` is off) and its box,
// which is returned; the window itself is the box's parent.
inline engine::ui::Node Window(engine::GameObject* parent, const std::string& name, float w, float h, bool dim = true) {
    auto root = engine::ui::Panel(parent, name, dim ? engine::Color::Rgb(0x000000, 0.6f) : engine::Color::Rgb(kBackground), dim ? "" : "bg/ludo");
    auto box = engine::ui::Panel(root, "box", engine::Color::Rgb(kPanel)).Round(44);
    box.go->rect = {};
    box.Size(w, h);
    return box;
}

// A centred label in ink, for a window's box.
inline engine::ui::Node Label(engine::GameObject* parent, const std::string& name, const std::string& text, float y, int size = 52,
                              unsigned color = kInk, float width = 860) {
    auto l = engine::ui::Label(parent, name, text, size, engine::Color::Rgb(color));
    l.Pos(0, y).Size(width, static_cast<float>(size) * 1.8f);
    return l;
}

// The coin balance: a coin and the label "coinsText" in a dark pill, placed by the caller.
inline engine::Ref<engine::Text> CoinBalance(engine::GameObject* parent) {
    auto coins = engine::ui::Panel(parent, "coinsPanel", engine::Color::Rgb(0x1A0A33, 0.9f)).Round(40).NoRaycast();
    coins.go->rect = {};
    coins.Size(320, 96).Anchor(1, 0.5f).Pos(-200, 0);
    engine::ui::Picture(coins, "coinIcon", "icon/coin", 76, 76).Anchor(0, 0.5f).Pos(48, 0);
    auto label = engine::ui::Label(coins, "coinsText", "2500", 50, engine::Color::Rgb(kGold));
    label.Size(220, 90).Pos(30, 0).text()->bold = true;
    return engine::Ref<engine::Text>(label.text());
}

}  // namespace Ludo::Kit
