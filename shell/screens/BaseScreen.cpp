#include "shell/screens/BaseScreen.h"

#include "engine/core/GameObject.h"
#include "engine/process/ProcessReset.h"

namespace Project::Scripts::Screens {

engine::Routine BaseScreen::EnterAsync(BaseScreen*) { co_return; }
engine::Routine BaseScreen::ExitAsync(BaseScreen*) { co_return; }

void BaseScreen::InitializeScreen() { gameObject().SetActive(true); }
void BaseScreen::UnsetScreen() { gameObject().SetActive(false); }

void BaseScreen::OnEnable() {
    for (const char* slot : kSlots)
        if (std::string(TypeName()) == slot) slots_[slot] = engine::Ref<BaseScreen>(this);
}

// Uses find, so asking for an unknown name adds no entry; a miss gives null.
BaseScreen* BaseScreen::Slot(const std::string& className) {
    auto it = slots_.find(className);
    return it == slots_.end() ? nullptr : it->second.get();
}

}  // namespace Project::Scripts::Screens

PARLOR_PROCESS_RESET("screen slots", Shell, Project::Scripts::Screens::BaseScreen::ResetSlots())
