#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Build.h"
#include "shell/ui/Kit.h"

// The game's colours and the shared screen-building shapes its builders use.
namespace Snakes_Ladder::Scripts::Screens::Kit {

inline constexpr unsigned kBackground = 0x1D3B2A;
inline constexpr unsigned kBlue = Project::Scripts::Ui::kButton;

using namespace Project::Scripts::Ui::Colors;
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
