/*
 * Builds two object trees for Ludo: the canvas with its screen manager and two screens, and the
 * rules cards shown over a game. The screens only receive their content templates here and
 * instantiate them when entered. The cards are all built hidden, and GameSceneCanvas later reveals
 * the one that fits the match's mode. Their buttons reach that component through the root object.
 */
#include "games/ludo/LudoHostScene.h"

#include "engine/ui/Build.h"
#include "games/ludo/screens/HostScreens.h"
#include "games/ludo/screens/RulesCards.h"

namespace Ludo::Scripts::Screens {

using namespace engine;
namespace Cards = Project::Games::Ludo::Core_Game::Scripts;

GameObject* BuildLudoHost(Prefab menuTemplate, Prefab gameTemplate) {
    auto canvas = ui::CanvasRoot("GameCanvas", 0);
    canvas.go->AddComponent<ScreenManager>();
    auto screens = ui::Group(canvas, "screens");
    auto menu = ui::Group(screens, "MainMenu");
    menu.go->AddComponent<MainMenu>()->menuTemplate = std::move(menuTemplate);
    auto game = ui::Group(screens, "Gameplay");
    game.go->AddComponent<Gameplay>()->gameTemplate = std::move(gameTemplate);
    return canvas.go;
}

namespace {
// Builds a hidden card as a dimming panel with a box inside, and returns the box so that callers
// can add buttons to it. The panel to show or hide is therefore the box's parent.
ui::Node Card(GameObject* parent, const std::string& name, const std::string& title, const std::string& body, Cards::GameSceneCanvas* owner) {
    auto dim = ui::Panel(parent, name, Color::Rgb(0x000000, 0.7f));
    auto box = ui::Panel(dim, "box", Color::Rgb(0xFFF8E7)).Round(40);
    // Discards whatever rect the panel came with, so that Size starts from default values.
    box.go->rect = {};
    box.Size(900, 1100);
    auto t = ui::Label(box, "title", title, 68, Color::Rgb(0x2B2B2B));
    t.Pos(0, 450).Size(800, 110);
    ui::Label(box, "body", body, 44, Color::Rgb(0x2B2B2B)).Pos(0, 40).Size(800, 700);
    (void)owner;
    dim.Active(false);
    return box;
}
}  // namespace

GameObject* BuildRulesCards(GameObject* parent) {
    auto root = ui::Group(parent, "GameSceneCanvas");
    // Fields are wired before Awake runs: the component is added last.
    Ref<GameObject> rootRef(root.go);
    // The component does not exist yet when the buttons are made, so the handler holds the root
    // and looks the component up on each press. If the root is gone, the press does nothing.
    auto close = [rootRef] {
        if (auto* r = rootRef.get())
            if (auto* c = r->GetComponent<Cards::GameSceneCanvas>()) c->OnClose();
    };
    auto classicBox = Card(root, "classic", "Classic", "Roll a six to leave the yard.\nCapture by landing on a lone pawn.\nBring all four pawns home.", nullptr);
    ui::Btn(classicBox, "classicClose", "GameSceneCanvas.OnClose", close).Size(360, 120).Pos(0, -460).Caption("Okay", 52);
    auto rapidBox = Card(root, "rapid", "Quick", "Capture a pawn to unlock your home.\nThe first pawn home wins.", nullptr);
    ui::Btn(rapidBox, "rapidClose", "GameSceneCanvas.OnClose", close).Size(360, 120).Pos(0, -460).Caption("Okay", 52);
    auto masterBox = Card(root, "master", "Master", "", nullptr);
    // The master card's text is empty because its rules are pictures, starting with page one.
    auto picture = ui::Picture(masterBox, "masterImage", "ludo/rules/master1", 800, 800).Pos(0, 0);
    auto arrow = ui::Btn(masterBox, "arrow", "GameSceneCanvas.OnMasterArrow", [rootRef] {
        if (auto* r = rootRef.get())
            if (auto* c = r->GetComponent<Cards::GameSceneCanvas>()) c->OnMasterArrow();
    }).Size(200, 120).Pos(300, -460).Caption(">", 64);
    // Arrow and close button are both created here; GameSceneCanvas shows one at a time, so page
    // two has to be opened before the card can be closed with this button.
    auto masterClose = ui::Btn(masterBox, "masterClose", "GameSceneCanvas.OnClose", close).Size(360, 120).Pos(0, -460).Caption("Okay", 52);

    auto* cards = root.go->AddComponent<Cards::GameSceneCanvas>();
    // Takes the dimming panel rather than the box, so that hiding a card also removes its dark
    // backdrop.
    cards->classic = Ref<GameObject>(classicBox.go->parent());
    cards->rapid = Ref<GameObject>(rapidBox.go->parent());
    cards->master = Ref<GameObject>(masterBox.go->parent());
    cards->master1Sprite = "ludo/rules/master1";
    cards->master2Sprite = "ludo/rules/master2";
    cards->arrow = Ref<GameObject>(arrow.go);
    cards->masterImage = Ref<Image>(picture.image());
    cards->masterClose = Ref<GameObject>(masterClose.go);
    return root.go;
}

}  // namespace Ludo::Scripts::Screens
