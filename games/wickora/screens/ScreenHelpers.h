#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "shell/ui/Labels.h"
#include "engine/ui/Selectable.h"

namespace Wickora::Scripts::Screens {

using Project::Scripts::Ui::RefreshCoins;
using Project::Scripts::Ui::SetActive;
using Project::Scripts::Ui::SetText;
using Project::Scripts::Ui::ShowDialog;
using Project::Scripts::Ui::Shown;

// The button sound of the game.
void Click();
bool Reachable();
void ShowScreen(const std::string& slot);
// Mutes the game's effects and music as the profile's switches say.
void ApplySoundSwitches();
// The shell's menu music, muted while a match is played.
void ShellMusicMuted(bool mute);

}  // namespace Wickora::Scripts::Screens
