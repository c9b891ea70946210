/*
 * Assembles the Wickora scene: managers, sounds, token templates, and a canvas holding the
 * screens. The level and player managers exist before the screens because the builders receive
 * them, with the screen manager, in SceneParts. Tokens are not created here; PlayerManager is
 * given a function per token that makes one under a chosen parent. The connection overlay comes
 * last, since its place depends on the finished play screen.
 */
#include "games/wickora/WickoraScene.h"

#include "economy/catalogue/Designs.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Build.h"
#include "games/wickora/core/AudioManager.h"
#include "games/wickora/core/LevelManager.h"
#include "games/wickora/core/PlayerManager.h"
#include "games/wickora/entity/Player.h"
#include "games/wickora/screens/GamePlay.h"
#include "games/wickora/screens/ScreenManager.h"
#include "games/wickora/screens/ScreensBuild.h"

namespace {

using namespace engine;
namespace W = Wickora::Scripts;

// One player's token: the ring of its turn and the child "Player" with its picture and walk.
Prefab TokenTemplate(int token) {
    // The index is captured by value because the template runs long after the building loop has
    // ended. Index 0 makes "Token1" with player order 1; any other index gets the second picture
    // and order 2.
    return [token](GameObject* parent) {
        auto* go = GameObject::Create("Token" + std::to_string(token + 1), parent);
        go->rect.sizeDelta = {84, 84};
        auto ring = ui::Picture(go, "Ring", "token/ring", 110, 110);
        auto body = ui::Picture(go, "Player", token == 0 ? "C_Default_Puck" : "token/1", 78, 78);
        auto* walk = body.go->AddComponent<Animator>();
        Ref<GameObject> b(body.go);
        Animator::State hop;
        hop.length = 0.3f;
        hop.loop = true;
        // The walk pulses the picture's size, so a raise of its position stays visible.
        hop.sample = [b](float t) {
            // The scale is 1 at t = 0 and t = 1 and peaks at 1.12 at t = 0.5, so the pulse begins
            // and ends at normal size.
            const float s = 1 + 0.12f * std::sin(t * 3.14159265f);
            if (auto* o = b.get()) o->rect.localScale = {s, s, 1};
        };
        walk->AddState("Default", std::move(hop));
        // The walk starts switched off, so a new token stands still until it is enabled.
        walk->SetEnabled(false);
        auto* p = go->AddComponent<W::Entity::Player>();
        p->ring = Ref<GameObject>(ring.go);
        p->playerOrder = token == 0 ? 1 : 2;
        p->_speed = 4.0f;
        return go;
    };
}

void BuildSounds(GameObject* owner) {
    auto* audio = owner->AddComponent<W::Core::AudioManager>();
    // Each effect's name is also its clip's name; the flag is true for "clock_tick" alone.
    for (const std::string& n : W::Core::AudioManager::EffectNames())
        audio->sounds.entries.push_back({n, AudioClip::Get(n), 1.0f, n == "clock_tick", {}});
}

}  // namespace

void BuildWickoraScene() {
    auto* managers = GameObject::Create("Managers");
    auto* level = managers->AddComponent<W::Core::LevelManager>();
    auto* players = managers->AddComponent<W::Core::PlayerManager>();
    BuildSounds(GameObject::Create("AudioManager", managers));
    for (int t = 0; t < W::Core::PlayerManager::kTokens; ++t) players->players[static_cast<size_t>(t)] = TokenTemplate(t);
    // The same two pictures are named in TokenTemplate, so a change to one place needs the other.
    players->playerSprites = {"C_Default_Puck", "token/1"};
    namespace Economy = Project::Scripts::Economy;
    for (const auto* d : Economy::ShopDesigns(Economy::DesignGame::Wickora, Economy::DesignKind::Piece)) players->puckIAPSprites.push_back(d->name);

    auto canvas = ui::CanvasRoot("GameCanvas", 0);
    auto* sm = canvas.go->AddComponent<W::Screens::ScreenManager>();
    auto screens = ui::Group(canvas, "screens");
    W::Screens::SceneParts parts{level, players, sm};
    W::Screens::BuildMenuScreens(screens, parts);
    W::Screens::BuildPlayScreen(screens, parts);
    W::Screens::BuildEndScreens(screens, parts);
    W::Screens::BuildShopScreen(screens);
    // The overlay covers the board but not the pause panels above it, so a player whose connection
    // dropped can still leave the match.
    GameObject* play = screens.go->Find("GamePlay");
    // If the play screen is not found, the overlay goes directly under the canvas and the
    // reordering below is skipped.
    GameObject* overlay = W::Screens::BuildNoInternetOverlay(play ? play : canvas.go);
    // Taking the panel's index slips the overlay in just beneath it. With "pauseScreen" at 5 and
    // the overlay added at 8, the overlay moves to 5 and the panel to 6, so the panel is still
    // drawn on top.
    if (GameObject* firstPanel = play ? play->Find("pauseScreen") : nullptr) overlay->SetSiblingIndex(firstPanel->GetSiblingIndex());
    sm->noInternet = Ref<GameObject>(overlay);
}
