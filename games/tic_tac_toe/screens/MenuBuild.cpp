#include <string>

#include "engine/ui/Build.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "games/tic_tac_toe/core/LevelManager.h"
#include "games/tic_tac_toe/rules/BoardShape.h"
#include "games/tic_tac_toe/rules/Computer.h"
#include "games/tic_tac_toe/screens/BuildKit.h"
#include "games/tic_tac_toe/screens/Menu.h"
#include "games/tic_tac_toe/screens/ScreensBuild.h"

namespace Tic_Tac_Toe::Scripts::Screens {

using namespace engine;
using namespace Kit;

namespace {

// Builds one player's name row. Index 0 is X and index 1 is O, while object names count from one,
// so index 0 gives "nameField1". The mark is placed 80 units left of the field's left edge,
// outside the typing area.
InputField* NameField(GameObject* parent, int index, float y) {
    auto field = ui::Panel(parent, "nameField" + std::to_string(index + 1), Color::Rgb(0xFFFFFF)).Round(30);
    // The reset to a default rect has to come before Size and Pos, or it would wipe out what they
    // set.
    field.go->rect = {};
    field.Size(640, 110).Pos(60, y);
    auto* input = field.go->AddComponent<InputField>();
    auto label = ui::Label(field, "text", "", 50, Color::Rgb(kInk), Text::Align::MiddleLeft);
    label.Fill(20);
    input->textComponent = Ref<Text>(label.text());
    input->targetGraphic = Ref<Graphic>(field.image());
    ui::Picture(field, "mark", index == 0 ? "ttt/x" : "ttt/o", 90, 90).Anchor(0, 0.5f).Pos(-80, 0);
    return input;
}

void BuildPassAndPlay(GameObject* menu, Menu* m, Core::LevelManager* level) {
    ui::Node box;
    auto panel = Modal(menu, "passAndPlay", 900, 900, &box);
    auto* pnp = panel.go->AddComponent<PassNPlay>();
    Title(box, "passAndPlayTitle", "Pass & Play", 330, 64, kInk);
    for (int i = 0; i < 2; ++i) {
        // The rows step down by 170: X's field is at y = 130 and O's at y = -40.
        InputField* f = NameField(box, i, 130.f - 170.f * static_cast<float>(i));
        // The slot must match the player order, because the win text takes X's name from field 0
        // and O's from field 1. Without a LevelManager the fields are still built, just not
        // registered.
        if (level) level->inputFields[static_cast<size_t>(i)] = Ref<InputField>(f);
    }
    Button(box, "continueButton", "PassNPlay.OnContinue", Call(pnp, [](PassNPlay& p) { p.OnContinue(); }), "Continue", 0, -230, 520, 140, kGreen);
    Button(box, "closeButton", "PassNPlay.OnClose", Call(pnp, [](PassNPlay& p) { p.OnClose(); }), "Close", 0, -380, 360, 110, kRed, 46);
    m->passAndPlay = Ref<GameObject>(panel.go);
    panel.Active(false);
}

void BuildVsComputer(GameObject* menu, Menu* m) {
    ui::Node box;
    auto panel = Modal(menu, "vsComputer", 900, 980, &box);
    auto* vs = panel.go->AddComponent<VsComputer>();
    Title(box, "vsComputerTitle", "Choose A Level", 370, 64, kInk);
    // Runs parallel to the level list in the loop below; another level needs another colour here,
    // or colors[row] would read past the end.
    const unsigned colors[] = {kGreen, kOrange, kRed};
    int row = 0;
    for (Rules::Level l : {Rules::Level::Easy, Rules::Level::Medium, Rules::Level::Hard}) {
        const std::string name = Rules::LevelName(l);
        // The name is captured by value so that each button keeps its own after the loop moves on.
        // OnLevel turns the same text back into a level, so it has to come from LevelName. The
        // three rows land at y = 170, -10 and -190.
        Button(box, "level" + name, "VsComputer.OnLevel:" + name, Call(vs, [name](VsComputer& v) { v.OnLevel(name); }), name, 0,
               170.f - 180.f * static_cast<float>(row), 560, 140, colors[row]);
        ++row;
    }
    Button(box, "closeButton", "VsComputer.OnClose", Call(vs, [](VsComputer& v) { v.OnClose(); }), "Close", 0, -400, 360, 110, kBlue, 46);
    m->vsComputer = Ref<GameObject>(panel.go);
    panel.Active(false);
}

void BuildPicker(GameObject* menu, Menu* m) {
    auto picker = ui::Panel(menu, "dropDownHandler", Color::Rgb(0xFFFFFF)).Round(30);
    picker.go->rect = {};
    picker.Size(520, 120).Pos(0, 260);
    auto* dd = picker.go->AddComponent<Dropdown>();
    dd->showArrow = false;  // it turns its own arrow picture
    for (int i = 0; i < Rules::kBoardTypes; ++i) dd->options.push_back(Rules::ShapeAt(i)->option);
    auto caption = ui::Label(picker, "caption", "", 54, Color::Rgb(kInk));
    caption.Fill(20);
    caption.text()->bold = true;
    dd->captionText = Ref<Text>(caption.text());
    dd->targetGraphic = Ref<Graphic>(picker.image());
    dd->RefreshShownValue();
    auto* handler = picker.go->AddComponent<DropDownHandler>();
    handler->dropdown = Ref<Dropdown>(dd);
    handler->menu = Ref<Menu>(m);
    Ref<DropDownHandler> h(handler);
    Ref<Dropdown> d(dd);
    dd->onValueChanged.AddListener(
        [h, d](int) {
            if (h && d) h->DropDownSelected(*d);
        },
        "DropDownHandler.DropDownSelected");
    // The arrow turns over while the option list is open; its picture points down at rest.
    auto arrow = ui::Group(picker, "arrowTransform");
    arrow.go->rect = {};
    arrow.Size(70, 70).Anchor(1, 0.5f).Pos(-60, 0);
    ui::Picture(arrow, "arrowIcon", "icon/play", 60, 60).go->rect.rotation = -90;
    m->arrowTransform = Ref<GameObject>(arrow.go);
    m->dropDownHandler = Ref<DropDownHandler>(handler);
}

}  // namespace

void BuildMenuScreen(GameObject* screens, Core::LevelManager* level) {
    auto menu = ui::Panel(screens, "Menu", Color::White(), "bg/tictactoe");
    auto* m = menu.go->AddComponent<Menu>();

    auto top = ui::Panel(menu, "topBar", Color::Rgb(0x140C20, 0.85f)).NoRaycast();
    // Anchored to both top corners, so a width of 0 means the full width of the parent; the top
    // pivot makes the bar hang 200 units down from the edge.
    top.Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).Size(0, 200).Pos(0, 0);
    IconButton(top, "backButton", "Menu.OnBack", Call(m, [](Menu& x) { x.OnBack(); }), "icon/back", 0, 0).Anchor(0, 0.5f).Pos(90, 0);
    auto coins = ui::Panel(top, "coinsPanel", Color::Rgb(0x0B0612)).Round(40).NoRaycast();
    coins.go->rect = {};
    coins.Size(320, 96).Anchor(1, 0.5f).Pos(-200, 0);
    ui::Picture(coins, "coinIcon", "icon/coin", 76, 76).Anchor(0, 0.5f).Pos(48, 0);
    // The number is only a starting text; RefreshCoins replaces it when the menu is entered.
    auto coinsText = ui::Label(coins, "coinsText", "2500", 50, Color::Rgb(kGold));
    coinsText.Size(220, 90).Pos(30, 0).text()->bold = true;
    m->coinsText = Ref<Text>(coinsText.text());

    Title(menu, "title", "Tic-Tac-Toe", 620, 110, kGold);
    ui::Picture(menu, "titleX", "ttt/x", 150, 150).Pos(-120, 470);
    ui::Picture(menu, "titleO", "ttt/o", 150, 150).Pos(120, 470);
    ui::Label(menu, "sizeLabel", "Board Size", 44, Color::Rgb(0xFFFFFF)).Pos(0, 350).Size(600, 70);

    auto pnp = Button(menu, "passAndPlayBtn", "Menu.OnPassAndPlay", Call(m, [](Menu& x) { x.OnPassAndPlay(); }), "Pass & Play", 0, -40, 640,
                      170, kGreen, 64);
    auto ai = Button(menu, "aIBtn", "Menu.OnVsComputer", Call(m, [](Menu& x) { x.OnVsComputer(); }), "Vs Computer", 0, -260, 640, 170, kPurple,
                     64);
    m->passAndPlayBtn = Ref<GameObject>(pnp.go);
    m->aIBtn = Ref<GameObject>(ai.go);
    // Built after the mode buttons so the opened option list is drawn over them.
    BuildPicker(menu, m);
    // The panels come last so that, when open, they are drawn over the picker and the mode
    // buttons.
    BuildPassAndPlay(menu, m, level);
    BuildVsComputer(menu, m);
}

}  // namespace Tic_Tac_Toe::Scripts::Screens
