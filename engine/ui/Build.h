#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

// A small fluent helper so that scene builders read as layout:
//   auto play = ui::Btn(menu, "playButton", "Menu.OnPlay", [&]{...}).Size(600, 160).Pos(0, -200).Caption("Play");
namespace engine::ui {

struct Node {
    GameObject* go = nullptr;

    Node& Size(float w, float h) { go->rect.sizeDelta = {w, h}; return *this; }
    Node& Pos(float x, float y) { go->rect.anchoredPosition = {x, y}; return *this; }
    Node& Anchor(float x, float y) { go->rect.anchorMin = go->rect.anchorMax = {x, y}; return *this; }
    Node& Anchors(Vector2 min, Vector2 max) { go->rect.anchorMin = min; go->rect.anchorMax = max; return *this; }
    Node& Pivot(float x, float y) { go->rect.pivot = {x, y}; return *this; }
    Node& Fill(float inset = 0) {
        go->rect.Stretch();
        go->rect.sizeDelta = {-2 * inset, -2 * inset};
        return *this;
    }
    Node& Scale(float s) { go->rect.localScale = {s, s, 1}; return *this; }
    Node& Active(bool on) { go->SetActive(on); return *this; }
    Node& Color(engine::Color c) {
        if (auto* g = go->GetComponent<Graphic>()) g->color = c;
        return *this;
    }
    Node& Round(float r) {
        if (auto* i = go->GetComponent<Image>()) i->cornerRadius = r;
        return *this;
    }
    Node& NoRaycast() {
        if (auto* g = go->GetComponent<Graphic>()) g->raycastTarget = false;
        return *this;
    }
    // Sets (or adds) the label shown on a button.
    Node& Caption(const std::string& text, int fontSize = 56, engine::Color color = engine::Color::White());
    Text* text() const { return go->GetComponent<Text>(); }
    Text* caption() const;
    Image* image() const { return go->GetComponent<Image>(); }
    Button* button() const { return go->GetComponent<Button>(); }
    template <class T>
    T* Get() const { return go->GetComponent<T>(); }
    operator GameObject*() const { return go; }
};

// A root with a canvas at a drawing order.
Node CanvasRoot(const std::string& name, int sortingOrder, GameObject* parent = nullptr);
// An empty layout object filling its parent.
Node Group(GameObject* parent, const std::string& name);
// A coloured or pictured panel.
Node Panel(GameObject* parent, const std::string& name, engine::Color color, const std::string& sprite = "");
Node Picture(GameObject* parent, const std::string& name, const std::string& sprite, float w, float h);
Node Label(GameObject* parent, const std::string& name, const std::string& text, int fontSize = 48,
           engine::Color color = engine::Color::White(), Text::Align align = Text::Align::MiddleCenter);
// A button bound to its handler's qualified name.
Node Btn(GameObject* parent, const std::string& name, const std::string& handler, std::function<void()> fn,
         engine::Color color = engine::Color::Rgb(0x3F7CF4), const std::string& sprite = "");

}  // namespace engine::ui
