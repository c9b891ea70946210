#include "shell/ui/KeyTap.h"

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "shell/screens/BackKey.h"

namespace Project::Scripts::Ui {

engine::Button* KeyTap::Target() const {
    std::vector<engine::Button*> buttons;
    gameObject().GetComponentsInChildren(buttons);
    for (auto* b : buttons) {
        if (b->HandlerName() != handler || !b->isActiveAndEnabled() || !b->IsInteractable()) continue;
        engine::Vector2 at;
        if (!engine::EventSystem::CenterOf(&b->gameObject(), at)) continue;
        if (engine::EventSystem::Raycast(at).handler != &b->gameObject()) continue;  // covered by something else
        if (mayPress && !mayPress(*b)) continue;
        return b;
    }
    return nullptr;
}

void KeyTap::Update() {
    bool pressed = false;
    for (const auto& k : engine::Input::FrameKeys())
        for (const auto& name : keys) pressed |= !k.ctrl && k.name == name;
    if (!pressed || !Screens::BackKey::NothingOpen()) return;
    if (engine::Button* b = Target()) b->OnPointerClick();
}

KeyTap& AddKeyTap(engine::GameObject& screen, std::string handler, std::function<bool(engine::Button&)> mayPress) {
    auto* t = screen.AddComponent<KeyTap>();
    t->handler = std::move(handler);
    t->mayPress = std::move(mayPress);
    return *t;
}

}  // namespace Project::Scripts::Ui
