#pragma once
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Build.h"
#include "shell/BaseScene.h"
#include "shell/base/DialogBox.h"

// What the bank, daily-rewards and spin-wheel screens share: the shell dialog box,
// buttons bound to a component's method through a weak handle, and a few shapes.
namespace Project::Scripts::Economy::Ui {

inline Base::DialogBox* Box() { return Base::Dialog::DialogBox_.get(); }
inline bool DialogShown() {
    auto* b = Box();
    return b && b->shown();
}

inline void Dialog(const std::string& title, const std::string& text, const std::string& button,
                   std::function<void(const std::string&)> callback = nullptr) {
    if (auto* b = Box()) b->ShowDialogBox(title, text, button, std::move(callback));
}

// A dialog that follows another one: a callback runs before its box closes, so the
// next box waits until the first is gone.
inline engine::Routine DialogAfterClose(std::string title, std::string text, std::string button) {
    auto closed = engine::Wait::While([] { return DialogShown(); });
    co_await closed;
    Dialog(title, text, button);
}

template <class T, class F>
std::function<void()> Call(T* target, F fn) {
    engine::Ref<T> ref(target);
    return [ref, fn] {
        if (T* t = ref.get()) fn(*t);
    };
}

inline engine::ui::Node Button(engine::GameObject* parent, const std::string& name, const std::string& handler, std::function<void()> fn,
                               const std::string& caption, float x, float y, float w, float h, unsigned color = Base::Palette::kPrimary,
                               int fontSize = 52) {
    auto b = engine::ui::Btn(parent, name, handler, std::move(fn), engine::Color::Rgb(color)).Size(w, h).Pos(x, y).Round(h / 2.5f);
    if (!caption.empty()) b.Caption(caption, fontSize);
    return b;
}

// A rounded card in the panel colour, placed in its parent.
inline engine::ui::Node Card(engine::GameObject* parent, const std::string& name, float x, float y, float w, float h) {
    auto c = engine::ui::Panel(parent, name, engine::Color::Rgb(Base::Palette::kPanel)).Round(40);
    c.go->rect = {};
    c.Size(w, h).Pos(x, y);
    return c;
}

// A dimmer over the whole screen with a card in the middle.
inline engine::ui::Node Modal(engine::GameObject* parent, const std::string& name, float w, float h, engine::ui::Node* card) {
    auto dim = engine::ui::Panel(parent, name, engine::Color::Rgb(0x000000, 0.6f));
    auto c = Card(dim, "card", 0, 0, w, h);
    if (card) *card = c;
    return dim;
}

inline engine::ui::Node Ink(engine::GameObject* parent, const std::string& name, const std::string& text, float x, float y, float w, float h,
                            int size = 48, engine::Text::Align align = engine::Text::Align::MiddleCenter) {
    auto l = engine::ui::Label(parent, name, text, size, engine::Color::Rgb(Base::Palette::kText), align);
    l.Size(w, h).Pos(x, y);
    return l;
}

}  // namespace Project::Scripts::Economy::Ui
