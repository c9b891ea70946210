/*
 * Assembles the jigsaw sandbox in code: a camera, a manager with the digit images, one box of nine
 * cells and an orange border around it. The components are wired by references set here, and the
 * box's digits are drawn later, when its Jigsaw component starts.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/world/WorldObjects.h"
#include "games/sudoku/SudokuScene.h"
#include "games/sudoku/sandbox/Jigsaw.h"

namespace {
using namespace engine;
namespace Sandbox = Project::Games::Sudoku::Scripts::Sandbox;
}  // namespace

void BuildJigsawScene() {
    auto* root = GameObject::Create("Jigsaw");
    auto* cam = GameObject::Create("Main Camera", root);
    cam->rect.localPosition = {1, 1, -10};
    cam->AddComponent<Camera>()->backgroundColor = Color::Rgb(0x22324A);
    auto* mgr = root->AddComponent<Sandbox::JigsawManager>();
    // The order matters, because a cell picks its image by digit - 1.
    for (int d = 1; d <= 9; ++d) mgr->numbersSprite.push_back("sudoku/digit/" + std::to_string(d));

    // One irregular region drawn as a 3 x 3 box of cells.
    auto* box = GameObject::Create("box", root);
    for (int k = 0; k < 9; ++k) {
        auto* cell = GameObject::Create("JigsawCell_" + std::to_string(k), box);
        // Fills rows from the top, left to right: k = 0 lands at (0, 2), k = 5 at (2, 1) and k = 8
        // at (2, 0).
        cell->rect.localPosition = {static_cast<float>(k % 3), static_cast<float>(2 - k / 3), 0};
        auto* plate = GameObject::Create("plate", cell)->AddComponent<SpriteRenderer>();
        plate->size = {0.95f, 0.95f};
        plate->color = (k % 2) ? Color::Rgb(0xE8EEF6) : Color::Rgb(0xFFFFFF);
        auto* digit = GameObject::Create("digit", cell)->AddComponent<SpriteRenderer>();
        digit->size = {0.78f, 0.78f};
        digit->sortingOrder = 2;
        cell->AddComponent<Sandbox::JigsawCell>()->_cellSpriteRenderer = Ref<SpriteRenderer>(digit);
    }
    // Jigsaw deals only to direct children that carry a JigsawCell, so the cells have to hang
    // right under `box`.
    box->AddComponent<Sandbox::Jigsaw>();

    // The region's border through four marker points at its corners.
    auto* border = GameObject::Create("border", root);
    auto* line = border->AddComponent<LineRenderer>();
    line->startWidth = line->endWidth = 0.08f;
    line->startColor = line->endColor = Color::Rgb(0xFB8C00);
    line->sortingOrder = 3;
    Sandbox::DrawLine drawLine{Ref<LineRenderer>(line), {}};
    // Cell centres run from 0 to 2, so half a cell more on each side gives -0.5 to 2.5. The first
    // corner comes again at the end to close the outline.
    const Vector2 corners[] = {{-0.5f, -0.5f}, {2.5f, -0.5f}, {2.5f, 2.5f}, {-0.5f, 2.5f}, {-0.5f, -0.5f}};
    for (int i = 0; i < 5; ++i) {
        auto* p = GameObject::Create("linePoint" + std::to_string(i), border);
        p->rect.localPosition = {corners[i].x, corners[i].y, 0};
        drawLine.linePoints.emplace_back(p);
    }
    // This stores a copy, so the markers have to be in the list by now; later additions to
    // drawLine would not reach the manager.
    mgr->drawLines.push_back(drawLine);
}
