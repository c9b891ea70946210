/*
 * Tests reachability, opens web pages whose addresses come from settings, and shows a message
 * panel that a coroutine waits on. ShowDebugDialog activates the panel and finishes when it goes
 * inactive, which OnDebugDialogClose brings about.
 */
#include "shell/base/Utility.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "shell/base/Singleton.h"

namespace Project::Scripts::Base {

void Utility::Awake() {
    // A later copy stops here, since BecomeInstance has already asked for its object to be
    // destroyed.
    if (!BecomeInstance(this, Instance)) return;
    if (auto* d = dialogBox.get()) d->SetActive(false);
}

bool Utility::IsInternetConnected() {
    return engine::Application::internetReachability != engine::NetworkReachability::NotReachable;
}

std::string Utility::MoreGamesUrl() {
    return engine::Settings::GetString("more_games_url", "https://play.google.com/store/apps/developer?id=Parlor+Games");
}
std::string Utility::PrivacyPolicyUrl() { return engine::Settings::GetString("privacy_policy_url", "https://parlor.games/privacy"); }
std::string Utility::StoreUrl() {
    return engine::Settings::GetString("store_url", "https://play.google.com/store/apps/details?id=" + engine::Application::identifier);
}

void Utility::OpenMoreGames() { engine::Application::OpenURL(MoreGamesUrl()); }
void Utility::PrivacyPolicy() { engine::Application::OpenURL(PrivacyPolicyUrl()); }
void Utility::RateApp() { engine::Application::OpenURL(StoreUrl()); }

engine::Routine Utility::ShowDebugDialog(std::string msg) {
    if (auto* t = textMsg.get()) t->text = msg;
    // The predicate below captures this local Ref and not the component, and the wait also ends if
    // the Ref becomes empty.
    engine::Ref<engine::GameObject> panel = dialogBox;
    if (!panel) co_return;
    panel->SetActive(true);
    // Built before the co_await: GCC 12 destroys a capturing lambda written inside co_await twice.
    auto hidden = engine::Wait::Until([panel] { return !panel || !panel->activeSelf(); });
    co_await hidden;
}

void Utility::OnDebugDialogClose() {
    if (auto* d = dialogBox.get()) d->SetActive(false);
}

}  // namespace Project::Scripts::Base
