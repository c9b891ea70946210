/*
 * Small free functions shared by the screens. Those that reach a manager through its Instance do
 * nothing while none is set, so callers need no check of their own.
 */
#include "games/wickora/screens/ScreenHelpers.h"

#include "engine/core/Application.h"
#include "games/wickora/core/AudioManager.h"
#include "games/wickora/screens/ScreenManager.h"
#include "shell/base/AudioManager.h"

namespace Wickora::Scripts::Screens {

void Click() { Core::Sfx("click"); }

// Any state other than NotReachable counts as online.
bool Reachable() { return engine::Application::internetReachability != engine::NetworkReachability::NotReachable; }

void ShowScreen(const std::string& slot) {
    if (auto* sm = ScreenManager::Instance.get()) sm->Show(slot);
}

void ApplySoundSwitches() {
    if (auto* a = Core::AudioManager::Instance.get()) a->ApplySoundSwitches();
}

void ShellMusicMuted(bool mute) {
    if (auto* a = Project::Scripts::Base::AudioManager::Instance.get()) a->ToggleBGM(mute);
}

}  // namespace Wickora::Scripts::Screens
