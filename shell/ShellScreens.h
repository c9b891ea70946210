#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"

namespace Project::Scripts::Screens {
class BaseScreenManager;
}
namespace Project::Scripts::Base {
class Utility;

// Builders of the shell's screens by registry slot. The shell builds a titled
// screen for a slot until the feature that owns it (bank, daily rewards, spin
// wheel) registers its own builder at start-up.
class ShellScreens {
public:
    using Builder = std::function<engine::GameObject*(engine::GameObject* parent)>;
    static void Register(const std::string& slot, Builder builder);
    static engine::GameObject* Build(const std::string& slot, engine::GameObject* parent);
    // Welcome panel, privacy labels, settings and rate-us panels, wired into the manager.
    static void BuildExtras(engine::GameObject* canvas, Screens::BaseScreenManager& manager, Utility& utility);
    // A screen panel with a title bar and a back button, for shell screens.
    static engine::GameObject* TitledPanel(engine::GameObject* parent, const std::string& name, const std::string& title);
};

}  // namespace Project::Scripts::Base
