#pragma once
#include <string>

namespace VQX::Core {

class VQXManager;

// A framework service; the manager creates modules from build data and initialises them in order.
class Module {
public:
    virtual ~Module() = default;

    // Shown in "Initializing module safely : <name>".
    std::string name;

    virtual void Init(VQXManager& manager) { (void)manager; }
};

}  // namespace VQX::Core
