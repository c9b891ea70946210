#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Wickora::Scripts::Screens {

// The button sound of the game.
void Click();
void ShowDialog(const std::string& title, const std::string& text, const std::string& button);
bool Reachable();
void ShowScreen(const std::string& slot);
void RefreshCoins(const engine::Ref<engine::Text>& label);
void SetText(const engine::Ref<engine::Text>& label, const std::string& text);
void SetActive(const engine::Ref<engine::GameObject>& obj, bool on);
bool Shown(const engine::Ref<engine::GameObject>& obj);
// Mutes the game's effects and music as the profile's switches say.
void ApplySoundSwitches();
// The shell's menu music, muted while a match is played.
void ShellMusicMuted(bool mute);

}  // namespace Wickora::Scripts::Screens
