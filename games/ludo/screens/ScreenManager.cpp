#include "games/ludo/screens/ScreenManager.h"

#include "engine/audio/Audio.h"
#include "engine/process/ProcessReset.h"
#include "engine/core/Time.h"
#include "shell/entity/PlayerData.h"

namespace Ludo::Scripts::Screens {

void ScreenManager::Awake() {
    Instance = engine::Ref<ScreenManager>(this);
    firstScreen = "MainMenu";
    GameScreenManager::Awake();
}

void ScreenManager::OnDestroy() {
    // Handlers belong to content of this scene; a later scene must not call into them.
    OnBackAction.RemoveAllListeners();
    // Undoes a freeze such as the rules card's, if the scene ends before the card is closed.
    engine::Time::timeScale = 1;
}

void ScreenManager::OnBack() {
    if (Project::Scripts::Screens::ShellDialogBoxShown()) return;
    if (!OnBackAction.empty()) {
        // Every registered handler is invoked, and the current screen's own OnBack is skipped.
        OnBackAction.Invoke();
        return;
    }
    if (VQScreen* cur = CurrentScreen()) cur->OnBack();
}

nlohmann::json ScreenManager::Describe() const {
    auto out = GameScreenManager::Describe();
    out["backHandlers"] = OnBackAction.listeners().size();
    return out;
}

void ApplySoundVolume() { engine::AudioListener::volume = Project::Scripts::Entity::PlayerData::IsSoundEnabled() ? 1.0f : 0.0f; }

}  // namespace Ludo::Scripts::Screens

PARLOR_PROCESS_RESET("ludo: back handlers", Games, Ludo::Scripts::Screens::ScreenManager::OnBackAction.RemoveAllListeners())
