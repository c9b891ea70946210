#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Event.h"
#include "shell/screens/GameScreens.h"

namespace Ludo::Scripts::Screens {

// The screen base of the Ludo scene; its registry slots are MainMenu and Gameplay.
class VQScreen : public Project::Scripts::Screens::VQScreenT<VQScreen> {};

// Shows the Ludo menu or the Ludo game; content that wants the back key registers in OnBackAction.
class ScreenManager : public Project::Scripts::Screens::GameScreenManager<VQScreen> {
    PARLOR_COMPONENT(ScreenManager)
public:
    static inline engine::Ref<ScreenManager> Instance;
    static inline engine::Event<> OnBackAction;

    void Show(const std::string& slot) { SetScreen(VQScreen::Slot(slot)); }
    void OnBack() override;
    void Awake() override;
    void OnDestroy() override;
    nlohmann::json Describe() const override;
};

// The engine's global volume as the profile's sound switch says.
void ApplySoundVolume();

}  // namespace Ludo::Scripts::Screens
