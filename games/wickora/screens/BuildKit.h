#pragma once
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Build.h"
#include "shell/ui/Kit.h"

// The cricket game's colours and the shared screen-building shapes its builders use.
namespace Wickora::Scripts::Screens::Kit {

inline constexpr unsigned kPitch = 0x1B5E20;
inline constexpr unsigned kBlue = 0x1E88E5;

using namespace Project::Scripts::Ui::Colors;
using Project::Scripts::Ui::Box;
using Project::Scripts::Ui::Call;
using Project::Scripts::Ui::Modal;
using Project::Scripts::Ui::Pulse;
using Project::Scripts::Ui::Title;

// The shared button in the cricket game's blue unless told otherwise.
inline engine::ui::Node Button(engine::GameObject* parent, const std::string& name, const std::string& handler, std::function<void()> fn,
                               const std::string& caption, float x, float y, float w = 480, float h = 130, unsigned color = kBlue,
                               int fontSize = 52) {
    return Project::Scripts::Ui::Button(parent, name, handler, std::move(fn), caption, x, y, w, h, color, fontSize);
}

inline engine::ui::Node Backdrop(engine::GameObject* parent, const std::string& name) {
    return Project::Scripts::Ui::Backdrop(parent, name, kPitch, "bg/wickora");
}

// The coin balance of a screen: a coin and the label "coinsText" in its top right corner.
engine::Ref<engine::Text> CoinBalance(engine::GameObject* screen);

}  // namespace Wickora::Scripts::Screens::Kit
