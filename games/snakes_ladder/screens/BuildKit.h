#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Build.h"
#include "shell/ui/Kit.h"

// The game's colours and the shared screen-building shapes its builders use.
namespace Snakes_Ladder::Scripts::Screens::Kit {

inline constexpr unsigned kBackground = 0x1D3B2A;
inline constexpr unsigned kPanel = Project::Scripts::Ui::kPanel;
inline constexpr unsigned kInk = 0x2B2B2B;
inline constexpr unsigned kGreen = 0x43A047;
inline constexpr unsigned kBlue = Project::Scripts::Ui::kButton;
inline constexpr unsigned kOrange = 0xFB8C00;
inline constexpr unsigned kRed = 0xE5484D;
inline constexpr unsigned kGold = 0xFFD54F;

using Project::Scripts::Ui::Button;
using Project::Scripts::Ui::Call;
using Project::Scripts::Ui::Modal;
using Project::Scripts::Ui::Pulse;
using Project::Scripts::Ui::Title;

// A full-screen panel in the game's background colour or picture.
inline engine::ui::Node Backdrop(engine::GameObject* parent, const std::string& name, const std::string& sprite = "") {
    return Project::Scripts::Ui::Backdrop(parent, name, kBackground, sprite);
}

}  // namespace Snakes_Ladder::Scripts::Screens::Kit
