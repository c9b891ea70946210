#include <string>

#include "engine/ui/Build.h"
#include "games/tic_tac_toe/screens/BuildKit.h"
#include "games/tic_tac_toe/screens/BoardKeys.h"
#include "games/tic_tac_toe/screens/Gameplay.h"
#include "games/tic_tac_toe/screens/ScreensBuild.h"
#include "games/tic_tac_toe/screens/WinScreen.h"

namespace Tic_Tac_Toe::Scripts::Screens {

using namespace engine;
using namespace Kit;

namespace {

// A player's turn tag: its mark and the player's name.
GameObject* Indicator(GameObject* parent, const std::string& name, const std::string& mark, float x, Ref<Text>& label) {
    auto tag = ui::Panel(parent, name, Color::Rgb(0xFFFFFF, 0.92f)).Round(40).NoRaycast();
    tag.go->rect = {};
    tag.Size(480, 130).Pos(x, 700);
    ui::Picture(tag, "mark", mark, 96, 96).Anchor(0, 0.5f).Pos(70, 0);
    auto t = ui::Label(tag, "name", "", 48, Color::Rgb(kInk), Text::Align::MiddleLeft);
    t.Size(330, 110).Pos(45, 0).text()->bold = true;
    // Ten wide letters are longer than the tag: the name shrinks to fit rather than run past it.
    t.text()->bestFit = true;
    // The upper limit equals the label's normal size, so short names stay at 48 and only those too
    // wide for the 330-unit label get smaller.
    t.text()->maxSize = 48;
    // The label goes out through the parameter and the tag through the return value, which lets
    // Gameplay rewrite the name and switch the whole tag separately.
    label = Ref<Text>(t.text());
    return tag.go;
}

void BuildPausePanel(GameObject* screen, Gameplay* gp) {
    ui::Node box;
    auto panel = Modal(screen, "pausePanel", 820, 860, &box);
    auto* pause = panel.go->AddComponent<Pause>();
    Title(box, "pauseTitle", "Paused", 310, 72, kInk);
    auto sound = Button(box, "soundButton", "Pause.ToggleSound", Call(pause, [](Pause& p) { p.ToggleSound(); }), "", 0, 110, 160, 160, kPurple);
    // Both icons share the same spot inside one button, and Pause gets a Ref to each so that it
    // can swap them.
    auto on = ui::Picture(sound, "soundOn", "icon/sound_on", 110, 110);
    auto off = ui::Picture(sound, "soundOff", "icon/sound_off", 110, 110);
    pause->soundOn = Ref<GameObject>(on.go);
    pause->soundOff = Ref<GameObject>(off.go);
    Button(box, "resumeButton", "Pause.OnClose", Call(pause, [](Pause& p) { p.OnClose(); }), "Resume", 0, -100, 520, 140, kGreen);
    Button(box, "homeButton", "Pause.OnHome", Call(pause, [](Pause& p) { p.OnHome(); }), "Home", 0, -270, 520, 140, kRed);
    gp->pausePanel = Ref<GameObject>(panel.go);
    // Hidden only after its buttons and Refs are wired; the play screen starts without it.
    panel.Active(false);
}

void BuildRulesCard(GameObject* screen, Gameplay* gp) {
    // The whole card is the button: a tap anywhere puts it away.
    auto card = ui::Btn(screen, "boardInfo", "Gameplay.CloseBoardInfo", Call(gp, [](Gameplay& g) { g.CloseBoardInfo(); }),
                        Color::Rgb(0x000000, 0.6f));
    // The card fills the whole screen and loses its rounded corners, so the dimming reaches every
    // edge and no corner is left out of the tap area.
    card.Fill();
    card.Round(0);
    // The box takes no raycasts, so a tap on it reaches the card button behind; otherwise the box
    // would block the very area the player is most likely to tap.
    auto box = ui::Panel(card, "box", Color::Rgb(kPanel)).Round(44).NoRaycast();
    box.go->rect = {};
    box.Size(860, 900);
    Title(box, "rulesTitle", "How To Win", 340, 64, kInk);
    auto pic = ui::Picture(box, "boardInfoImage", "", 620, 420).Pos(0, 40);
    // The picture and the rule text are kept as Refs because they depend on the board in play; the
    // title and tap hint are the same for each.
    gp->boardInfoImage = Ref<Image>(pic.image());
    auto text = ui::Label(box, "boardInfoText", "", 46, Color::Rgb(kInk));
    text.Pos(0, -240).Size(780, 140);
    gp->boardInfoText = Ref<Text>(text.text());
    ui::Label(box, "tapHint", "Tap anywhere to play", 38, Color::Rgb(0x7A6F86)).Pos(0, -370).Size(780, 70);
    gp->boardInfo = Ref<GameObject>(card.go);
}

}  // namespace

void BuildGameplayScreen(GameObject* screens) {
    // No backdrop: the play background and the winning line are drawn in the world under the board.
    auto screen = ui::Group(screens, "Gameplay");
    auto* gp = screen.go->AddComponent<Gameplay>();
    screen.go->AddComponent<BoardKeys>();
    gp->boardInfoSprites = {"ttt/rules/3", "ttt/rules/4", "ttt/rules/5"};
    gp->boardInfoTexts = {"Three marks in a row win: across, down or corner to corner.",
                          "Four marks in a row win: across, down or diagonally.", "Five marks in a row win: across, down or diagonally."};
    gp->threeCross = {"ttt/hint/3/x", "ttt/hint/3/o"};
    gp->fourCross = {"ttt/hint/4/x", "ttt/hint/4/o"};
    gp->fiveCross = {"ttt/hint/5/x", "ttt/hint/5/o"};

    auto top = ui::Panel(screen, "topBar", Color::Rgb(0x140C20, 0.85f)).NoRaycast();
    top.Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).Size(0, 200).Pos(0, 0);
    IconButton(top, "pauseButton", "Gameplay.OnPause", Call(gp, [](Gameplay& g) { g.OnPause(); }), "icon/pause", 0, 0).Anchor(0, 0.5f).Pos(90, 0);
    IconButton(top, "undoButton", "Gameplay.OnUndoClicked", Call(gp, [](Gameplay& g) { g.OnUndoClicked(); }), "icon/undo", 0, 0)
        .Anchor(1, 0.5f)
        .Pos(-90, 0);
    Title(top, "title", "Tic-Tac-Toe", 0, 64, kGold);

    gp->xIndicator = Ref<GameObject>(Indicator(screen, "xIndicator", "ttt/x", -260, gp->xName));
    gp->oIndicator = Ref<GameObject>(Indicator(screen, "oIndicator", "ttt/o", 260, gp->oName));
    auto hint = ui::Picture(screen, "instructionImage", "", 520, 150).Pos(0, -560);
    gp->instructionImage = Ref<Image>(hint.image());

    BuildPausePanel(screen, gp);
    BuildRulesCard(screen, gp);
}

void BuildWinScreen(GameObject* screens) {
    auto screen = ui::Panel(screens, "WinScreen", Color::White(), "bg/tictactoe");
    auto* win = screen.go->AddComponent<WinScreen>();
    auto winTitle = Title(screen, "winTitle", "Winner!", 560, 110, kGold);
    auto drawnTitle = Title(screen, "drawnTitle", "Game Drawn", 560, 110, 0xB0BEC5);
    auto lostTitle = Title(screen, "lostTitle", "You Lost", 560, 110, 0xFFCDD2);
    lostTitle.Active(false);
    win->winTitle = Ref<GameObject>(winTitle.go);
    win->lostTitle = Ref<GameObject>(lostTitle.go);
    win->drawnTitle = Ref<GameObject>(drawnTitle.go);
    ui::Picture(screen, "winX", "ttt/x", 200, 200).Pos(-130, 300);
    ui::Picture(screen, "winO", "ttt/o", 200, 200).Pos(130, 300);
    auto text = ui::Label(screen, "winText", "", 80);
    text.Pos(0, 60).Size(980, 160).text()->bold = true;
    win->winText = Ref<Text>(text.text());
    Button(screen, "playAgainButton", "WinScreen.PlayAgain", Call(win, [](WinScreen& w) { w.PlayAgain(); }), "Play Again", 0, -220, 600, 160,
           kGreen, 60);
    Button(screen, "homeButton", "WinScreen.OnBack", Call(win, [](WinScreen& w) { w.OnBack(); }), "Home", 0, -420, 600, 150, kBlue, 56);
    Button(screen, "rateButton", "WinScreen.RateUs", Call(win, [](WinScreen& w) { w.RateUs(); }), "Rate Us", 0, -600, 420, 120, kOrange, 46);
}

}  // namespace Tic_Tac_Toe::Scripts::Screens
