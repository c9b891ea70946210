#include "games/tic_tac_toe/entity/BoardTemplates.h"

#include <string>

#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "games/tic_tac_toe/entity/Box.h"
#include "games/tic_tac_toe/entity/GridManager.h"

namespace Tic_Tac_Toe::Scripts::Entity {

using namespace engine;

namespace {
constexpr float kBoardSide = 960;

GameObject* BuildBoard(const Rules::BoardShape& shape, GameObject* parent) {
    const int n = shape.size;
    const float pitch = kBoardSide / static_cast<float>(n);
    const float gap = n <= 3 ? 18 : n <= 7 ? 10 : 6;
    const float side = pitch - gap;
    // No backing picture: the board's frame is drawn in the world, under the winning line.
    auto board = ui::Group(parent, std::string("Grid") + shape.option);
    board.go->rect = {};
    board.Size(kBoardSide, kBoardSide);
    board.go->AddComponent<CanvasGroup>();
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const std::string name = "Box_" + std::to_string(r) + "_" + std::to_string(c);
            auto cell = ui::Btn(board, name, "Box.OnClick", nullptr, Color::Rgb(0xFFFFFF, 0.22f));
            cell.Size(side, side).Round(side * 0.12f);
            cell.Pos((static_cast<float>(c) - (n - 1) / 2.f) * pitch, ((n - 1) / 2.f - static_cast<float>(r)) * pitch);
            auto* box = cell.go->AddComponent<Box>();
            auto label = ui::Label(cell, "Text", "", static_cast<int>(side * 0.55f), box->xColor);
            label.Fill();
            label.text()->bold = true;
            auto x = ui::Picture(cell, "x", "ttt/x", side * 0.86f, side * 0.86f).NoRaycast().Active(false);
            auto o = ui::Picture(cell, "o", "ttt/o", side * 0.86f, side * 0.86f).NoRaycast().Active(false);
            box->text = Ref<Text>(label.text());
            cell.button()->disabledLook = false;  // a taken cell shows its mark as it is
            box->_boxButton = Ref<Button>(cell.button());
            box->x = Ref<GameObject>(x.go);
            box->o = Ref<GameObject>(o.go);
            Ref<Box> ref(box);
            cell.button()->onClick.RemoveAllListeners();
            cell.button()->Bind("Box.OnClick", [ref] {
                if (Box* b = ref.get()) b->OnClick();
            });
        }
    board.go->AddComponent<GridManager>();
    return board.go;
}
}  // namespace

Prefab BoardTemplate(Rules::BoardType type) {
    return [type](GameObject* parent) { return BuildBoard(Rules::ShapeOf(type), parent); };
}

}  // namespace Tic_Tac_Toe::Scripts::Entity
