/*
 * Gives the game's screen builders one namespace to draw on: its own colours, the shell's colours
 * and building helpers under short names, and an icon button made from the shell's button.
 */
#pragma once
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Build.h"
#include "shell/ui/Kit.h"

// The game's colours and the shared screen-building shapes its builders use.
namespace Tic_Tac_Toe::Scripts::Screens::Kit {

inline constexpr unsigned kBackground = 0x2A1B3D;
inline constexpr unsigned kPurple = 0x8E24AA;
// Taken from the shell's button colour, so it follows any change there.
inline constexpr unsigned kBlue = Project::Scripts::Ui::kButton;

using namespace Project::Scripts::Ui::Colors;
using Project::Scripts::Ui::Button;
using Project::Scripts::Ui::Call;
using Project::Scripts::Ui::Modal;
using Project::Scripts::Ui::Title;

// A round button showing an icon.
inline engine::ui::Node IconButton(engine::GameObject* parent, const std::string& name, const std::string& handler, std::function<void()> fn,
                                   const std::string& icon, float x, float y, unsigned color = 0x4A3566) {
    // The label is empty because the 84-unit picture, a child of the 130-unit button, takes its
    // place. The button's node is returned, so callers can adjust it further.
    auto b = Button(parent, name, handler, std::move(fn), "", x, y, 130, 130, color);
    engine::ui::Picture(b, name + "Icon", icon, 84, 84);
    return b;
}

}  // namespace Tic_Tac_Toe::Scripts::Screens::Kit
