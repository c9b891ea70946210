/*
 * Builds interface objects in code. Each builder creates a GameObject under the given parent, sets
 * its rectangle, adds the components it needs and returns a Node wrapping the raw pointer, on
 * which layout calls can be chained. Later calls find components by looking them up on the object,
 * so a Node holds no other state.
 */
#include "engine/ui/Build.h"

namespace engine::ui {

// Reuses the text that caption() finds, so repeated calls restyle one label instead of stacking
// new ones. On a node that has its own Text, that text is changed, including its bold and best-fit
// settings.
Node& Node::Caption(const std::string& s, int fontSize, engine::Color color) {
    Text* t = caption();
    if (!t) {
        auto* label = GameObject::Create("label", go);
        label->rect.Stretch();
        label->rect.sizeDelta = {-16, -8};
        t = label->AddComponent<Text>();
    }
    t->text = s;
    t->fontSize = fontSize;
    t->color = color;
    t->bold = true;
    t->bestFit = true;
    // Keeps the best-fit ceiling at the requested size.
    t->maxSize = fontSize;
    return *this;
}

// The object's own Text wins over a child's. Only direct children are searched, and the name must
// match the one Caption gives its label.
Text* Node::caption() const {
    if (auto* t = go->GetComponent<Text>()) return t;
    for (auto& ch : go->children())
        if (ch->name == "label")
            if (auto* t = ch->GetComponent<Text>()) return t;
    return nullptr;
}

Node CanvasRoot(const std::string& name, int sortingOrder, GameObject* parent) {
    auto* go = GameObject::Create(name, parent);
    go->rect.Stretch();
    go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return {go};
}

Node Group(GameObject* parent, const std::string& name) {
    auto* go = GameObject::Create(name, parent);
    go->rect.Stretch();
    return {go};
}

Node Panel(GameObject* parent, const std::string& name, engine::Color color, const std::string& sprite) {
    auto* go = GameObject::Create(name, parent);
    go->rect.Stretch();
    auto* img = go->AddComponent<Image>();
    img->color = color;
    img->sprite = sprite;
    return {go};
}

Node Picture(GameObject* parent, const std::string& name, const std::string& sprite, float w, float h) {
    auto* go = GameObject::Create(name, parent);
    go->rect.sizeDelta = {w, h};
    auto* img = go->AddComponent<Image>();
    img->sprite = sprite;
    img->preserveAspect = true;
    // Pictures do not take pointer hits, unlike the image of a Btn, which keeps the default.
    img->raycastTarget = false;
    return {go};
}

Node Label(GameObject* parent, const std::string& name, const std::string& text, int fontSize, engine::Color color, Text::Align align) {
    auto* go = GameObject::Create(name, parent);
    // The height follows the font: size 48 gives 76.8 units.
    go->rect.sizeDelta = {900, static_cast<float>(fontSize) * 1.6f};
    auto* t = go->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->maxSize = fontSize;
    t->color = color;
    t->alignment = align;
    return {go};
}

Node Btn(GameObject* parent, const std::string& name, const std::string& handler, std::function<void()> fn, engine::Color color,
         const std::string& sprite) {
    auto* go = GameObject::Create(name, parent);
    go->rect.sizeDelta = {480, 140};
    auto* img = go->AddComponent<Image>();
    img->color = color;
    img->sprite = sprite;
    // Corners are rounded just for plain coloured buttons; a sprite is drawn with its own outline.
    img->cornerRadius = sprite.empty() ? 36 : 0;
    auto* b = go->AddComponent<Button>();
    b->targetGraphic = Ref<Graphic>(img);
    b->Bind(handler, std::move(fn));
    return {go};
}

}  // namespace engine::ui
