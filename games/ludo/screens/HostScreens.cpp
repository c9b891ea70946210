#include "games/ludo/screens/HostScreens.h"

#include "framework/ads/Ads_Core.h"
#include "framework/analytics/Analytics_Core.h"
#include "games/ludo/rooms/GameManager.h"
#include "shell/base/AudioManager.h"

namespace Ludo::Scripts::Screens {

namespace {
// Climbs the parents until an object has none, and returns that one.
engine::GameObject* SceneRoot(const engine::Component& screen) {
    // The scene root of the content is the canvas the screens live on, so it draws with them.
    engine::GameObject* go = &screen.gameObject();
    while (go->parent()) go = go->parent();
    return go;
}
}  // namespace

engine::Routine MainMenu::EnterAsync(VQScreen*) {
    ApplySoundVolume();
    if (menuTemplate) _menu = engine::Ref<engine::GameObject>(engine::Instantiate(menuTemplate, SceneRoot(*this)));
    co_return;
}

engine::Routine MainMenu::ExitAsync(VQScreen*) {
    if (auto* m = _menu.get()) engine::Destroy(m);
    _menu = nullptr;
    co_return;
}

engine::Routine Gameplay::EnterAsync(VQScreen*) {
    VQX::Analytics::Analytics_Core::LevelStart({"game", "Ludo"});
    if (gameTemplate) _game = engine::Ref<engine::GameObject>(engine::Instantiate(gameTemplate, SceneRoot(*this)));
    GameManager::Instance().gameScene = _game;
    if (auto* audio = Project::Scripts::Base::AudioManager::Instance.get()) audio->ToggleBGM(true);
    co_return;
}

engine::Routine Gameplay::ExitAsync(VQScreen*) {
    VQX::Ads::Ads_Core::ShowInterstitial();
    if (auto* audio = Project::Scripts::Base::AudioManager::Instance.get()) audio->ToggleBGM(false);
    ApplySoundVolume();
    if (auto* g = _game.get()) engine::Destroy(g);
    _game = nullptr;
    GameManager::Instance().gameScene = nullptr;
    co_return;
}

}  // namespace Ludo::Scripts::Screens
