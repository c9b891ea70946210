#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"

namespace Project::Scripts::Base {

// Builders of the shell's screens by registry slot. The base scene builds its own screens
// (menu, profile, credits, gameplay) unless a builder is registered; the slots of features
// above the shell (bank, daily rewards, spin wheel) get a titled stand-in until the feature
// registers its builder at start-up.
class ShellScreens {
public:
    using Builder = std::function<engine::GameObject*(engine::GameObject* parent)>;
    static void Register(const std::string& slot, Builder builder);
    static bool IsRegistered(const std::string& slot);
    // The registered builder's screen, else a titled stand-in for a feature's slot, else none.
    static engine::GameObject* Build(const std::string& slot, engine::GameObject* parent);
    // A screen panel with a title bar and a back button, for shell screens.
    static engine::GameObject* TitledPanel(engine::GameObject* parent, const std::string& name, const std::string& title);
};

}  // namespace Project::Scripts::Base
