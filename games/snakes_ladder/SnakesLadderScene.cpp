#include "games/snakes_ladder/SnakesLadderScene.h"

#include <cmath>

#include "economy/catalogue/Designs.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Build.h"
#include "engine/world/WorldObjects.h"
#include "games/snakes_ladder/core/AudioManager.h"
#include "games/snakes_ladder/core/LevelManager.h"
#include "games/snakes_ladder/core/PlayerManager.h"
#include "games/snakes_ladder/entity/Player.h"
#include "games/snakes_ladder/screens/GamePlay.h"
#include "games/snakes_ladder/screens/MainMenu.h"
#include "games/snakes_ladder/screens/ScreenManager.h"
#include "games/snakes_ladder/screens/ScreensBuild.h"
#include "games/snakes_ladder/screens/WinScreen.h"
#include "games/snakes_ladder/screens/shop/ShopBuild.h"
#include "shell/entity/PlayerData.h"
#include "shell/stats/Statistics.h"

namespace {

using namespace engine;
namespace SL = Snakes_Ladder::Scripts;

constexpr float kBoardY = -0.4f;  // the board sits a little low, leaving room for two seats above it

// One seat's token: a ring for the turn, and the "Player" child with its picture and walk.
Prefab TokenTemplate(int seat) {
    // The template is a callable that builds a fresh token under whatever parent it is given. The
    // seat is captured by value, so the template stays usable after the loop that created it has
    // finished.
    return [seat](GameObject* parent) {
        auto* go = GameObject::Create("Token" + std::to_string(seat), parent);
        auto* ring = GameObject::Create("Ring", go);
        auto* ringPic = ring->AddComponent<SpriteRenderer>();
        ringPic->sprite = "token/ring";
        ringPic->size = {0.95f, 0.95f};
        ringPic->sortingOrder = 4;
        auto* body = GameObject::Create("Player", go);
        auto* pic = body->AddComponent<SpriteRenderer>();
        pic->sprite = "token/" + std::to_string(seat);
        pic->size = {0.62f, 0.62f};
        // Seats 0 to 3 get orders 5 to 8, so tokens on one square overlap in a fixed order and
        // stay above the rings at 4.
        pic->sortingOrder = 5 + seat;
        auto* walk = body->AddComponent<Animator>();
        Ref<GameObject> b(body);
        Animator::State hop;
        hop.length = 0.3f;
        hop.loop = true;
        // Only the child's local height changes, never by more than 0.12, which leaves the token's
        // own position free for moving along the board. The Ref is checked on each sample because
        // the body may be gone by then.
        hop.sample = [b](float t) {
            if (auto* o = b.get()) o->rect.localPosition.y = 0.12f * std::sin(t * 3.14159265f);
        };
        walk->AddState("Default", std::move(hop));
        // A token at rest must not hop; PlayerManager::ToggleAnimator enables the animator when a
        // walk begins.
        walk->SetEnabled(false);
        auto* token = go->AddComponent<SL::Entity::Player>();
        token->ring = Ref<GameObject>(ring);
        return go;
    };
}

void BuildSounds(GameObject* owner) {
    auto* audio = owner->AddComponent<SL::Core::AudioManager>();
    // The name lists carry no length: the nullptr at their end is what stops this loop and the
    // next one.
    for (const char* const* n = SL::Core::AudioManager::kEffects; *n; ++n) {
        // The clock tick is the one effect that loops, so whoever starts it also has to stop it.
        bool loop = std::string(*n) == "clock_tick";
        audio->sounds.entries.push_back({*n, AudioClip::Get(*n), 1.0f, loop, {}});
    }
    for (const char* const* n = SL::Core::AudioManager::kBackground; *n; ++n)
        audio->bgmSounds.entries.push_back({*n, AudioClip::Get(*n), 0.6f, true, {}});
}

}  // namespace

void BuildSnakesLadderScene() {
    auto* managers = GameObject::Create("Managers");
    auto* level = managers->AddComponent<SL::Core::LevelManager>();
    auto* players = managers->AddComponent<SL::Core::PlayerManager>();
    BuildSounds(GameObject::Create("AudioManager", managers));

    // The world: the play background, the board area and the tokens, seen by one camera.
    auto* world = GameObject::Create("World");
    auto* cam = GameObject::Create("Main Camera", world)->AddComponent<Camera>();
    cam->backgroundColor = Color::Rgb(0x1D3B2A);
    auto* bgObj = GameObject::Create("GameplayBg", world);
    auto* bg = bgObj->AddComponent<SpriteRenderer>();
    bg->sprite = "bg/snakes_ladder/2";
    bg->size = {10.8f, 19.2f};
    bg->sortingOrder = -20;
    auto* gameplay = GameObject::Create("Gameplay", world);
    gameplay->rect.localPosition = {0, kBoardY, 0};
    auto* tokens = GameObject::Create("Tokens", world);
    auto* confettiObj = GameObject::Create("Confetti", world);
    confettiObj->rect.localPosition = {0, 3, 0};
    auto* confetti = confettiObj->AddComponent<ParticleSystem>();
    confetti->burstCount = 140;
    confetti->startSpeed = 5;
    confetti->startLifetime = 2.5f;
    confetti->duration = 3;
    confetti->rateOverTime = 30;
    confetti->startSize = 0.16f;
    confettiObj->SetActive(false);

    level->gameplay = Ref<GameObject>(gameplay);
    level->gameplayObjects = {Ref<GameObject>(bgObj), Ref<GameObject>(tokens)};
    level->confetti = Ref<GameObject>(confettiObj);
    level->confettiParticles = Ref<ParticleSystem>(confetti);

    players->homeTransform = Ref<GameObject>(tokens);
    players->playerGrid = Ref<GameObject>(tokens);
    for (int seat = 0; seat < SL::Core::PlayerManager::kSeats; ++seat) {
        const auto s = static_cast<size_t>(seat);
        players->players[s] = TokenTemplate(seat);
        players->playerSprites[s] = "token/" + std::to_string(seat);
        // Home spots in a row under the board, left of the middle for seat 0.
        players->initialPlayerPosition[s] = {-1.05f + 0.7f * static_cast<float>(seat), kBoardY - 5.8f, 0};
    }
    // Each piece design's picture carries its product name.
    using namespace Project::Scripts::Economy;
    for (const Design* d : ShopDesigns(DesignGame::SnakesLadder, DesignKind::Piece)) players->puckIAPSprites.push_back(d->name);

    // The game canvas under the shell's (which keeps its dialogs and profile above any game).
    auto canvas = ui::CanvasRoot("GameCanvas", 0);
    auto* sm = canvas.go->AddComponent<SL::Screens::ScreenManager>();
    sm->gameplayBg = Ref<SpriteRenderer>(bg);
    auto screens = ui::Group(canvas, "screens");
    SL::Screens::SceneParts parts{level, players, sm};
    SL::Screens::BuildMenuScreens(screens, parts);
    SL::Screens::BuildSearchScreens(screens, parts);
    SL::Screens::BuildPlayScreen(screens, parts);
    SL::Screens::BuildEndScreens(screens, parts);
    SL::Screens::BuildShopScreen(screens);
    // What the match components announce, the screens show.
    Ref<SL::Screens::ScreenManager> manager(sm);
    level->OnBoardChosen.AddListener([manager](int background) {
        if (auto* m = manager.get()) m->ChangeGamePlayBg(background);
    });
    players->OnMatchEnded.AddListener([manager] {
        if (auto* m = manager.get()) m->Show<SL::Screens::WinScreen>();
    });
    players->OnMatchLeft.AddListener([manager] {
        // Leaving forfeits the stake against the computer; a local match counts as played.
        auto* lm = SL::Core::LevelManager::Instance.get();
        using Project::Scripts::Stats::Result;
        const bool vsComputer = lm && lm->AgainstComputer();
        Project::Scripts::Stats::Record({"Snakes_Ladder", vsComputer ? Result::Lost : Result::Played,
                                         vsComputer ? Project::Scripts::Entity::PlayerData::CurrentBet : 0});
        if (auto* m = manager.get()) m->Show<SL::Screens::MainMenu>();
    });
    // The overlay covers the board but not the pause panels above it, so a player whose connection
    // dropped can still leave the match.
    GameObject* play = screens.go->Find("GamePlay");
    GameObject* offline = SL::Screens::BuildNoInternetOverlay(play ? play : canvas.go);
    if (GameObject* firstPanel = play ? play->Find("pausePanel") : nullptr) offline->SetSiblingIndex(firstPanel->GetSiblingIndex());
    sm->noInternet = Ref<GameObject>(offline);
    if (auto* gp = screens.go->GetComponentInChildren<SL::Screens::GamePlay>(true)) gp->noInternetBg = Ref<GameObject>(offline);
}
