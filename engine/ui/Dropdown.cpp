#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void Dropdown::SetValue(int v, bool notify) {
    // With no options there is no valid index to clamp to, so the old value stays.
    if (options.empty()) return;
    if (v < 0) v = 0;
    if (v >= static_cast<int>(options.size())) v = static_cast<int>(options.size()) - 1;
    // Compared after clamping: with three options and value 2, setting 7 changes nothing and
    // notifies nobody.
    bool changed = v != value_;
    value_ = v;
    RefreshShownValue();
    // Comes last, so listeners see the new value and caption.
    if (changed && notify) onValueChanged.Invoke(v);
}

void Dropdown::RefreshShownValue() {
    if (captionText && value_ >= 0 && value_ < static_cast<int>(options.size())) captionText->text = options[static_cast<size_t>(value_)];
}

void Dropdown::Awake() {
    if (!showArrow || gameObject().Find("arrow")) return;
    const float h = rect().sizeDelta.y > 0 ? rect().sizeDelta.y : 90;
    const float w = std::max(40.f, h * 0.6f);
    GameObject* arrow = GameObject::Create("arrow", &gameObject());
    arrow->rect.anchorMin = {1, 0};
    arrow->rect.anchorMax = {1, 1};
    arrow->rect.pivot = {1, 0.5f};
    arrow->rect.sizeDelta = {w, 0};
    arrow->rect.anchoredPosition = {-h * 0.1f, 0};
    auto* t = arrow->AddComponent<Text>();
    t->text = "\u25BC";
    t->fontSize = std::clamp(static_cast<int>(h * 0.3f), 24, 44);
    t->color = captionText ? captionText->color : Color::Rgb(0x222222);
    // A caption that spans the box gives the arrow its room.
    if (Text* c = captionText.get()) {
        RectTransform& r = c->gameObject().rect;
        if (r.anchorMin.x == 0 && r.anchorMax.x == 1) {
            const float room = w + h * 0.1f;
            r.sizeDelta.x -= room;
            r.anchoredPosition.x -= room / 2;
        }
    }
}

void Dropdown::OnPointerClick() {
    if (!IsInteractable()) return;
    if (expanded())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    if (expanded() || options.empty()) return;
    // The list opens below the caption as its own items, each a button named after its option.
    GameObject* list = GameObject::Create("Dropdown List", &gameObject());
    list->rect.anchorMin = {0, 0};
    list->rect.anchorMax = {1, 0};
    list->rect.pivot = {0.5f, 1};
    float itemH = rect().sizeDelta.y > 0 ? rect().sizeDelta.y : 90;
    list->rect.sizeDelta = {0, itemH * static_cast<float>(options.size())};
    list->rect.anchoredPosition = {0, 0};
    auto* bg = list->AddComponent<Image>();
    bg->color = Color::Rgb(0xFFFFFF);
    bg->cornerRadius = 12;
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject* item = GameObject::Create(options[i], list);
        item->rect.anchorMin = {0, 1};
        item->rect.anchorMax = {1, 1};
        item->rect.pivot = {0.5f, 1};
        item->rect.sizeDelta = {0, itemH};
        item->rect.anchoredPosition = {0, -itemH * static_cast<float>(i)};
        auto* img = item->AddComponent<Image>();
        img->color = static_cast<int>(i) == value_ ? Color::Rgb(0xDDE8FF) : Color::Rgb(0xFFFFFF);
        GameObject* label = GameObject::Create("Item Label", item);
        label->rect.Stretch();
        auto* t = label->AddComponent<Text>();
        t->text = options[i];
        t->color = Color::Rgb(0x222222);
        t->fontSize = 40;
        auto* b = item->AddComponent<Button>();
        int idx = static_cast<int>(i);
        Ref<Dropdown> self(this);
        b->Bind("Dropdown.Item:" + options[i], [self, idx] {
            if (!self) return;
            self->Hide();
            self->SetValue(idx);
        });
    }
    list_ = Ref<GameObject>(list);
    if (listShown) listShown(*this, *list);
}

void Dropdown::Hide() {
    if (GameObject* l = list_.get()) Destroy(l);
    // Clearing the reference is what makes expanded() false. With no list open, Hide has no
    // effect.
    list_ = nullptr;
}

nlohmann::json Dropdown::Describe() const {
    return {{"value", value_}, {"options", options}, {"expanded", expanded()}};
}

}  // namespace engine
