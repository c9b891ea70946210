#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "shell/base/DialogBox.h"
#include "shell/entity/PlayerData.h"

// Small setters every game's screens use on objects that may already be gone.
namespace Project::Scripts::Ui {

// Writes a label only when its text changes.
inline void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.get(); t && t->text != text) t->text = text;
}

inline void SetActive(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (auto* o = obj.get()) o->SetActive(on);
}

inline bool Shown(const engine::Ref<engine::GameObject>& obj) { return obj && obj->activeSelf(); }

// Writes the coin balance into a label when it changed.
inline void RefreshCoins(const engine::Ref<engine::Text>& label) { SetText(label, std::to_string(Entity::PlayerData::Coins())); }
// The label does not show the balance yet: a screen that refreshes it in Update needs a frame.
inline bool CoinsStale(const engine::Ref<engine::Text>& label) {
    auto* t = label.get();
    return t && t->text != std::to_string(Entity::PlayerData::Coins());
}

// The shell's dialog box with one button and no callback.
inline void ShowDialog(const std::string& title, const std::string& text, const std::string& button) {
    if (auto* box = Base::Dialog::DialogBox_.get()) box->ShowDialogBox(title, text, button, nullptr);
}

}  // namespace Project::Scripts::Ui
