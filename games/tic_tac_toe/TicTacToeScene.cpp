#include "games/tic_tac_toe/TicTacToeScene.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Build.h"
#include "engine/world/WorldObjects.h"
#include "games/tic_tac_toe/core/AudioManager.h"
#include "games/tic_tac_toe/core/LevelManager.h"
#include "games/tic_tac_toe/entity/BoardTemplates.h"
#include "games/tic_tac_toe/entity/WinLineHandler.h"
#include "games/tic_tac_toe/screens/ScreenManager.h"
#include "games/tic_tac_toe/screens/ScreensBuild.h"

namespace {

using namespace engine;
namespace TTT = Tic_Tac_Toe::Scripts;

void BuildSounds(GameObject* owner) {
    auto* audio = owner->AddComponent<TTT::Core::AudioManager>();
    // Stops at the null entry that ends kEffects. Each name serves both as the key for Play and as
    // the clip to load; no music entries are added.
    for (const char* const* n = TTT::Core::AudioManager::kEffects; *n; ++n)
        audio->sounds.entries.push_back({*n, AudioClip::Get(*n), 1.0f, false, {}});
}

}  // namespace

void BuildTicTacToeScene() {
    auto* managers = GameObject::Create("Managers");
    auto* level = managers->AddComponent<TTT::Core::LevelManager>();
    for (int i = 0; i < TTT::Rules::kBoardTypes; ++i)
        level->grids[static_cast<size_t>(i)] = TTT::Entity::BoardTemplate(static_cast<TTT::Rules::BoardType>(i));
    BuildSounds(GameObject::Create("AudioManager", managers));

    // The world under the game canvas: the play background and the winning line, which the
    // board's see-through cells let show.
    auto* world = GameObject::Create("World");
    auto* cam = GameObject::Create("Main Camera", world)->AddComponent<Camera>();
    cam->backgroundColor = Color::Rgb(0x2A1B3D);
    auto* bg = GameObject::Create("GameplayBg", world)->AddComponent<SpriteRenderer>();
    bg->sprite = "bg/tictactoe";
    bg->size = {10.8f, 19.2f};
    bg->sortingOrder = -20;
    // A plain square under the board, so its see-through cells show the winning line but
    // not the background's marks (the board is 960 canvas units wide, 100 above the middle).
    auto* backing = GameObject::Create("BoardBacking", world);
    backing->rect.localPosition = {0, 1.0f, 0};
    auto* plain = backing->AddComponent<SpriteRenderer>();
    plain->size = {9.8f, 9.8f};
    plain->color = Color::Rgb(0x124E6E);
    plain->sortingOrder = -15;
    auto* lineObj = GameObject::Create("WinLine", world);
    auto* line = lineObj->AddComponent<LineRenderer>();
    line->sortingOrder = 10;
    line->startColor = line->endColor = Color::Rgb(0xFFD54F);
    auto* winLine = lineObj->AddComponent<TTT::Entity::WinLineHandler>();
    winLine->lineRenderer = Ref<LineRenderer>(line);
    level->winLine = Ref<TTT::Entity::WinLineHandler>(winLine);

    auto canvas = ui::CanvasRoot("GameCanvas", 0);
    canvas.go->AddComponent<TTT::Screens::ScreenManager>();
    auto screens = ui::Group(canvas, "screens");
    TTT::Screens::BuildMenuScreen(screens, level);
    TTT::Screens::BuildGameplayScreen(screens);
    TTT::Screens::BuildWinScreen(screens);
}
