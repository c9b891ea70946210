#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Event.h"

namespace Project::Scripts::Base {

// Base of the shell managers that are told when the base scene is entered and left.
class BaseManager : public engine::Component {
public:
    // The creation hook; by default it registers.
    void Awake() override { Register(); }
    virtual void OnBaseEnter() {}
    virtual void OnBaseExit() {}

    // Adds this manager unless one whose object has the same name is already registered.
    void Register();
    static void EnterBase();
    // Raises OnLeavingBase (the shell's screen manager shows its game screen), then tells every manager.
    static void ExitBase();
    static inline engine::Event<> OnLeavingBase;
    static const std::vector<engine::Ref<BaseManager>>& managers() { return managers_; }
    static void ResetRegistry() {  // fresh process state (tests)
        managers_.clear();
        names_.clear();
        OnLeavingBase.RemoveAllListeners();
    }

private:
    static inline std::vector<engine::Ref<BaseManager>> managers_;
    // Names are kept apart from the handles: a manager is compared by object name even after it is gone.
    static inline std::vector<std::string> names_;
};

}  // namespace Project::Scripts::Base
