#pragma once
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Project::Scripts::Screens {

// A full-screen view of the shell: owns one panel and knows how to enter and leave.
class BaseScreen : public engine::Component {
public:
    virtual engine::Routine EnterAsync(BaseScreen* previous);
    virtual engine::Routine ExitAsync(BaseScreen* next);
    virtual void OnBaseEnter() {}
    virtual void OnBaseExit() {}
    virtual void OnBack() {}

    void InitializeScreen();
    void UnsetScreen();

    // Each time its panel is enabled a screen stores itself in the slot of its class.
    void OnEnable() override;

    // The registry, in its order.
    static constexpr const char* kSlots[] = {"BaseMenu", "ProfileMenu", "DailyRewards", "Gameplay", "Bank", "SpinWheel", "Credit", "StatisticsScreen"};
    static BaseScreen* Slot(const std::string& className);
    static BaseScreen* BaseMenu() { return Slot("BaseMenu"); }
    static BaseScreen* ProfileMenu() { return Slot("ProfileMenu"); }
    static BaseScreen* DailyRewards() { return Slot("DailyRewards"); }
    static BaseScreen* Gameplay() { return Slot("Gameplay"); }
    static BaseScreen* Bank() { return Slot("Bank"); }
    static BaseScreen* SpinWheel() { return Slot("SpinWheel"); }
    static BaseScreen* Credit() { return Slot("Credit"); }
    static BaseScreen* Statistics() { return Slot("StatisticsScreen"); }
    static void ResetSlots() { slots_.clear(); }

private:
    static inline std::map<std::string, engine::Ref<BaseScreen>> slots_;
};

}  // namespace Project::Scripts::Screens
