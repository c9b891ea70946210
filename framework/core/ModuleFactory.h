#pragma once
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/core/Module.h"

namespace VQX::Core {

// Build data names a module kind; each kind registers a maker that builds it from its settings.
class ModuleFactory {
public:
    using Maker = std::function<std::shared_ptr<Module>(const nlohmann::json& settings)>;

    // Registering a kind again replaces its maker.
    static void Register(const std::string& kind, Maker maker);
    // nullptr for an unknown kind.
    static std::shared_ptr<Module> Make(const std::string& kind, const nlohmann::json& settings);
    static bool IsRegistered(const std::string& kind);
};

}  // namespace VQX::Core
