#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Selectable.h"

namespace Project::Scripts::Ui {

// Turns a key into a tap: on one of `keys` it presses the first button under this object
// bound to `handler` that a tap at its centre would reach now (shown, interactable, not
// covered) and that `mayPress` accepts. A game's roll key is one of these on its play screen.
class KeyTap : public engine::Component {
    PARLOR_COMPONENT(KeyTap)
public:
    std::vector<std::string> keys{"Space", "Enter"};
    std::string handler;
    std::function<bool(engine::Button&)> mayPress;

    void Update() override;
    // Keys are input, and input wakes the loop: no frame is needed while none comes.
    bool WantsUpdate() const override { return false; }
    // The button a press would go to now, or null.
    engine::Button* Target() const;
};

// Adds a KeyTap to `screen` for the buttons bound to `handler`.
KeyTap& AddKeyTap(engine::GameObject& screen, std::string handler, std::function<bool(engine::Button&)> mayPress = {});

}  // namespace Project::Scripts::Ui
