#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* g = o->GetComponent<CanvasGroup>(); g && !g->interactable) return false;
    return true;
}

bool Selectable::DrawsDisabled(const GameObject* o) {
    for (const GameObject* p = o; p; p = p->parent())
        for (auto& c : p->components())
            if (auto* s = dynamic_cast<const Selectable*>(c.get()); s && s->DrawnDisabled()) return true;
    return false;
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == isOn_) return;
    if (!on && group && !group->allowSwitchOff) {
        bool otherOn = false;
        for (auto& t : group->toggles)
            if (t && t.get() != this && t->isOn_) otherOn = true;
        if (!otherOn) return;  // one toggle of a group always stays on
    }
    // Stored before the others are switched off: their own SetIsOn then finds this toggle on, so
    // the group rule lets them go off.
    isOn_ = on;
    if (graphic) graphic->gameObject().SetActive(on);
    if (on && group)
        for (auto& t : group->toggles)
            if (t && t.get() != this && t->isOn_) t->SetIsOn(false, notify);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnEnable() {
    if (graphic) graphic->gameObject().SetActive(isOn_);
}

void Toggle::OnPointerClick() {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Slider::SetValue(float v, bool notify) {
    // std::clamp requires minValue to be no greater than maxValue.
    v = std::clamp(v, minValue, maxValue);
    if (wholeNumbers) v = std::round(v);
    if (v == value_) return;
    value_ = v;
    // A value of 5 in a range of 0 to 20 puts the right anchor at 0.25.
    if (fillRect) fillRect->rect.anchorMax.x = normalizedValue();
    if (notify) onValueChanged.Invoke(v);
}

}  // namespace engine
