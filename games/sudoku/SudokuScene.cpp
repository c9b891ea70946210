/*
 * Assembles the Sudoku scene in code: a managers tree with the level and audio managers, a world
 * tree with camera, backdrop, grid lines and board, and a canvas that BuildScreens fills.
 * References between the components are set by hand while the tree is built. No cell is created
 * here: the board object gets the CellTemplate function and stays inactive, and
 * LevelManager::StartGame later activates it, which makes SudokuManager create its cells and first
 * puzzle. The grid has a pitch of one world unit, with cell centres at 0 to 8 on both axes.
 */
#include "games/sudoku/SudokuScene.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Build.h"
#include "engine/world/WorldObjects.h"
#include "games/sudoku/core/AudioManager.h"
#include "games/sudoku/core/LevelManager.h"
#include "games/sudoku/core/SudokuManager.h"
#include "games/sudoku/entity/SudokuCell.h"
#include "games/sudoku/screens/ScreenManager.h"
#include "games/sudoku/screens/ScreensBuild.h"

namespace {

using namespace engine;
namespace Sudoku = Project::Games::Sudoku::Scripts;

SpriteRenderer* Sprite(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 size, int order) {
    auto* go = GameObject::Create(name, parent);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = sprite;
    r->size = size;
    r->sortingOrder = order;
    return r;
}

// The cell template: plate, highlight, state marker, digit and the nine note marks.
GameObject* CellTemplate(GameObject* parent) {
    // Sorting orders interleave with BoardLines: plate 0, highlight 1 and state marker 2 lie under
    // the thick lines at 3, while digits and notes at 4 stay above them.
    auto* go = GameObject::Create("Cell", parent);
    auto* collider = go->AddComponent<BoxCollider2D>();
    auto* cell = go->AddComponent<Sudoku::Entity::SudokuCell>();
    cell->_cellCollider = Ref<BoxCollider2D>(collider);
    cell->_tileImage = Ref<SpriteRenderer>(Sprite(go, "tile", "", {0.97f, 0.97f}, 0));
    auto* bg = Sprite(go, "background", "", {0.97f, 0.97f}, 1);
    bg->SetEnabled(false);
    cell->_backgroundImage = Ref<SpriteRenderer>(bg);
    auto* validator = Sprite(go, "validator", "", {0.97f, 0.97f}, 2);
    validator->SetEnabled(false);
    cell->_validatorImage = Ref<SpriteRenderer>(validator);
    auto* number = Sprite(go, "number", "", {0.78f, 0.78f}, 4);
    number->SetEnabled(false);
    cell->numberImage = Ref<SpriteRenderer>(number);
    cell->numberTransform = Ref<GameObject>(&number->gameObject());
    auto* notes = GameObject::Create("pencilMode", go);
    for (int k = 0; k < 9; ++k) {
        auto* mark = Sprite(notes, "note" + std::to_string(k + 1), "sudoku/note/" + std::to_string(k + 1), {0.3f, 0.3f}, 4);
        // Lays the marks out from the top left, row by row: k = 0 gives (-0.31, 0.31), k = 5 gives
        // (0.31, 0) and k = 8 gives (0.31, -0.31).
        mark->gameObject().rect.localPosition = {-0.31f + 0.31f * static_cast<float>(k % 3), 0.31f - 0.31f * static_cast<float>(k / 3), 0};
        // Marks are switched off one by one while their parent stays active, so a single note can
        // be shown by itself.
        mark->gameObject().SetActive(false);
    }
    cell->pencilMode = Ref<GameObject>(notes);
    return go;
}

// Box borders over the cells: thick lines every three cells, thin ones between cells.
void BoardLines(GameObject* world) {
    auto* lines = GameObject::Create("boardLines", world);
    int n = 0;
    for (int k = 0; k <= 9; ++k) {
        // Lines run halfway between cell centres: k = 3 gives 2.5, between cells 2 and 3, while k
        // = 0 and k = 9 give the outer edges -0.5 and 8.5.
        const float at = static_cast<float>(k) - 0.5f;
        const bool thick = k % 3 == 0;
        for (int axis = 0; axis < 2; ++axis) {
            auto* l = GameObject::Create("line" + std::to_string(n++), lines)->AddComponent<LineRenderer>();
            l->startWidth = l->endWidth = thick ? 0.07f : 0.02f;
            l->startColor = l->endColor = thick ? Color::Rgb(0x1F2A44) : Color::Rgb(0x8A97A8);
            l->sortingOrder = thick ? 3 : 2;
            if (axis == 0)
                l->SetPositions({{at, -0.5f, 0}, {at, 8.5f, 0}});
            else
                l->SetPositions({{-0.5f, at, 0}, {8.5f, at, 0}});
        }
    }
}

}  // namespace

void BuildSudokuScene() {
    auto* managers = GameObject::Create("Managers");
    auto* level = managers->AddComponent<Sudoku::Core::LevelManager>();
    auto* audioObj = GameObject::Create("AudioManager", managers);
    auto* audio = audioObj->AddComponent<Sudoku::Core::AudioManager>();
    auto* click = GameObject::Create("clickSource", audioObj)->AddComponent<AudioSource>();
    click->clip = AudioClip::Get("sudoku/click");
    audio->audioSource = Ref<AudioSource>(click);

    auto* world = GameObject::Create("World");
    auto* camObj = GameObject::Create("Main Camera", world);
    camObj->rect.localPosition = {4, 4, -10};
    auto* cam = camObj->AddComponent<Camera>();
    cam->backgroundColor = Color::Rgb(0x22324A);
    auto* bg = Sprite(world, "GameplayBg", "bg/sudoku", {10.8f, 19.2f}, -20);
    bg->gameObject().rect.localPosition = {4, 4, 0};
    // 9.25 against a grid of 9 units leaves a frame of 0.125 on each side.
    auto* plate = Sprite(world, "boardPlate", "", {9.25f, 9.25f}, -1);
    plate->color = Color::Rgb(0x1F2A44);
    plate->gameObject().rect.localPosition = {4, 4, 0};
    BoardLines(world);

    auto* boardObj = GameObject::Create("SudokuManager", world);
    // OnEnable builds the cells from cellTemplate, so the fields below have to be set while the
    // object is still inactive.
    boardObj->SetActive(false);  // the level manager shows the board when the game starts
    auto* board = boardObj->AddComponent<Sudoku::Core::SudokuManager>();
    board->cellTemplate = &CellTemplate;
    board->camTransform = Ref<GameObject>(camObj);
    // Digit d lands at index d - 1 in the three lists.
    for (int d = 1; d <= 9; ++d) {
        board->numbersSprite.push_back("sudoku/digit/" + std::to_string(d));
        board->rightNumbersSprite.push_back("sudoku/right/" + std::to_string(d));
        board->wrongNumbersSprite.push_back("sudoku/wrong/" + std::to_string(d));
    }
    level->sudokuManagerObject = Ref<GameObject>(boardObj);
    level->highlightedColor = Color::Rgb(0xF9D77E);

    auto canvas = ui::CanvasRoot("GameCanvas", 0);
    auto* sm = canvas.go->AddComponent<Sudoku::Screens::ScreenManager>();
    Sudoku::Screens::BuildScreens(canvas, sm, level, bg);
}
