#include "app/ProcessState.h"

#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "framework/ads/Ads_Core.h"
#include "framework/core/PlayerInfo.h"
#include "framework/remote/RemoteConfig_Core.h"
#include "framework/remote/content/ContentGroupHandle.h"
#include "framework/remote/content/ContentSystem.h"
#include "framework/remote/content/RemoteContent_Core.h"
#include "games/ludo/rooms/GameManager.h"
#include "shell/ShellSetup.h"

namespace parlor {

void ResetProcessState() {
    engine::Engine::Reset();
    // The online match state is a plain object, not part of the world: a new process has none.
    GameManager::ResetForNewSession();
    Project::Scripts::Base::ResetShellProcessState();
    VQX::RemoteConfig::RemoteConfig_Core::Reset();
    VQX::RemoteContent::ContentSystem::Shared().Reset();
    VQX::RemoteContent::ContentGroupHandle::Reset();
    VQX::RemoteContent::RemoteContent_Core::Reset();
    VQX::Ads::Ads_Core::ResetForTests();
    VQX::Core::PlayerInfo::ResetForNewProcess();
    engine::Application::quitRequested = false;
    engine::Application::quitting.clear();
    engine::Application::isEditor = false;
    engine::Application::openedUrls.clear();
    engine::Application::internetReachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    engine::PlayerPrefs::Close();
    engine::Clock::Reset();
    engine::Settings::Clear();
}

}  // namespace parlor
