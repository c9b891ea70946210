#include "games/sudoku/screens/ScreensBuild.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Build.h"
#include "engine/ui/Dropdown.h"
#include "games/sudoku/core/DropDownHandler.h"
#include "games/sudoku/core/KeyBoardManager.h"
#include "games/sudoku/core/LevelManager.h"
#include "games/sudoku/screens/EndScreens.h"
#include "games/sudoku/screens/GamePlay.h"
#include "games/sudoku/screens/PlayKeys.h"
#include "games/sudoku/screens/ScreenManager.h"
#include "games/sudoku/screens/Timer.h"
#include "shell/screens/BackKey.h"

namespace Project::Games::Sudoku::Scripts::Screens {

using namespace engine;

namespace {
constexpr unsigned kInk = 0x1F2A44;
constexpr unsigned kBlue = 0x3F7CF4;
constexpr unsigned kGreen = 0x43A047;
constexpr unsigned kOrange = 0xE65100;
constexpr unsigned kRed = 0xE5484D;

// Wraps an action on a component as a button callback. The lambda keeps a Ref and looks the target
// up at each click, so a callback that outlives its target does nothing instead of using a
// dangling pointer.
template <class T, class F>
std::function<void()> Call(T* target, F fn) {
    Ref<T> ref(target);
    return [ref, fn] {
        if (T* t = ref.get()) fn(*t);
    };
}

ui::Node Button(GameObject* parent, const std::string& name, const std::string& handler, std::function<void()> fn, const std::string& caption,
                float x, float y, float w, float h, unsigned color, const std::string& sprite = "") {
    // With a sprite the color argument has no effect: the tint is white so that the picture keeps
    // its own colours. The pause button, for example, passes kInk but shows icon/pause untinted.
    // Without a sprite the button is filled with color and its corners follow the height, so 140
    // gives a radius of 56.
    auto b = ui::Btn(parent, name, handler, std::move(fn), sprite.empty() ? Color::Rgb(color) : Color::White(), sprite).Size(w, h).Pos(x, y);
    if (sprite.empty()) b.Round(h / 2.5f);
    if (!caption.empty()) b.Caption(caption, 48);
    return b;
}

ui::Node Box(GameObject* parent, const std::string& name, float w, float h, unsigned color, float x = 0, float y = 0) {
    auto p = ui::Panel(parent, name, Color::Rgb(color)).Round(32);
    // Clears the rect that came with the panel before the fixed size and position go in;
    // FullScreen keeps that rect because it wants the covering layout.
    p.go->rect = {};
    p.Size(w, h).Pos(x, y);
    return p;
}

ui::Node Title(GameObject* parent, const std::string& name, const std::string& text, float y, int size = 72, unsigned color = 0xFFFFFF) {
    auto t = ui::Label(parent, name, text, size, Color::Rgb(color));
    // The label height follows the font size with room to spare: size 60 gives 96, size 72 gives
    // 115.2.
    t.Pos(0, y).Size(980, static_cast<float>(size) * 1.6f);
    t.text()->bold = true;
    return t;
}

// A screen panel that covers the board, so nothing below it takes a touch.
template <class TScreen>
TScreen* FullScreen(GameObject* parent, const std::string& name, unsigned color, float alpha = 0.96f) {
    // No size is set, so the panel keeps the layout that ui::Panel gives it. Callers get the
    // screen component back and reach the node through gameObject().
    auto p = ui::Panel(parent, name, Color::Rgb(color, alpha));
    return p.go->AddComponent<TScreen>();
}

// Makes a single swell from half a sine wave. At t = 0 the scale is 1, at 0.5 it is 1.15 and at 1
// it is back to 1. Beyond 1 the sine turns negative and the object would shrink, to 0.85 at 1.5,
// so a longer clip needs another formula.
Animator::State HintPulse(Ref<GameObject> obj, float length) {
    Animator::State st;
    st.length = length;
    st.sample = [obj](float t) {
        float s = 1 + 0.15f * std::sin(t * 3.14159265f);
        if (auto* o = obj.get()) o->rect.localScale = {s, s, 1};
    };
    return st;
}

void BuildPlayScreen(GameObject* screens, ScreenManager* sm, Core::LevelManager* level, SpriteRenderer* background) {
    auto play = ui::Group(screens, "GamePlay");
    auto* gp = play.go->AddComponent<GamePlay>();
    play.go->AddComponent<PlayKeys>();
    gp->backgroundImage = Ref<SpriteRenderer>(background);

    Button(play, "pauseButton", "GamePlay.OnPauseClicked", Call(gp, [](GamePlay& g) { g.OnPauseClicked(); }), "", -440, 850, 120, 120, kInk,
           "icon/pause");
    Button(play, "changeBgButton", "GamePlay.OnChangeBgClicked", Call(gp, [](GamePlay& g) { g.OnChangeBgClicked(); }), "", 440, 850, 120,
           120, kInk, "icon/settings");
    Title(play, "title", "Sudoku", 850, 80, kInk);

    // The difficulty drop-down, with its options named as the rules read them.
    auto dd = Box(play, "dropdown", 300, 96, 0xFFFFFF, -330, 680);
    auto* dropdown = dd.go->AddComponent<Dropdown>();
    dropdown->options = {"Easy", "Medium", "Hard"};
    auto cap = ui::Label(dd, "Label", "Easy", 44, Color::Rgb(kInk));
    cap.Fill(4);  // spans the box, so the drop-down's arrow gets its room
    dropdown->captionText = Ref<Text>(cap.text());
    dd.go->AddComponent<Core::DropDownHandler>();
    level->dropdown = Ref<Dropdown>(dropdown);

    auto mistakes = ui::Label(play, "mistakesText", "Mistakes : 0 / 5", 44, Color::Rgb(kInk));
    mistakes.Size(420, 80).Pos(70, 680);
    gp->mistakesText = Ref<Text>(mistakes.text());
    auto clock = ui::Label(play, "timerTxt", "00:00", 48, Color::Rgb(kInk));
    clock.Size(200, 80).Pos(410, 680);

    // The info messages above the board; element 1 carries its own text.
    const char* own[] = {"Please select empty cell", "Select a cell you filled to erase it", "Please select empty cell"};
    for (int i = 0; i < 3; ++i) {
        auto msg = Box(play, "infoText" + std::to_string(i), 860, 90, 0x263238, 0, 555);
        msg.NoRaycast();
        ui::Label(msg, "text", own[i], 40).Size(840, 80);
        msg.go->SetActive(false);
        gp->infoText[static_cast<size_t>(i)] = Ref<GameObject>(msg.go);
    }

    // Tools under the board.
    const float toolsY = -555;
    Button(play, "undoButton", "GamePlay.UndoMove", Call(gp, [](GamePlay& g) { g.UndoMove(); }), "", -400, toolsY, 130, 130, kInk, "icon/undo");
    Button(play, "redoButton", "GamePlay.RedoMove", Call(gp, [](GamePlay& g) { g.RedoMove(); }), "", -200, toolsY, 130, 130, kInk, "icon/redo");
    Button(play, "eraseButton", "GamePlay.EraseMove", Call(gp, [](GamePlay& g) { g.EraseMove(); }), "", 0, toolsY, 130, 130, kInk,
           "icon/erase");
    auto notes = Button(play, "notesButton", "GamePlay.OnNoteClicked", Call(gp, [](GamePlay& g) { g.OnNoteClicked(); }), "", 200, toolsY, 130,
                        130, kInk, "icon/notes_off");
    gp->notesImage = Ref<Image>(notes.image());
    auto hint = Button(play, "hint", "GamePlay.OnHintButtonClicked", Call(gp, [](GamePlay& g) { g.OnHintButtonClicked(); }), "", 400, toolsY,
                       130, 130, kInk, "icon/hint");
    gp->hint = Ref<GameObject>(hint.go);
    auto badge = Box(hint, "hintBg", 64, 64, kRed, 50, 50);
    badge.NoRaycast().Round(32);
    auto count = ui::Label(badge, "hintCountTxt", "2", 36);
    count.Size(64, 60);
    gp->hintBg = Ref<GameObject>(badge.go);
    gp->hintCountTxt = Ref<Text>(count.text());
    auto ad = Box(hint, "hintAd", 72, 52, kOrange, 50, 50);
    ad.NoRaycast().Round(18);
    ui::Label(ad, "adText", "AD", 30).Size(72, 50);
    ad.go->SetActive(false);
    gp->hintAd = Ref<GameObject>(ad.go);
    auto* anim = hint.go->AddComponent<Animator>();
    gp->hintClipLength = 1.0f;
    anim->AddState("hint_anim", HintPulse(Ref<GameObject>(hint.go), gp->hintClipLength));
    gp->hintAnimator = Ref<Animator>(anim);

    // The number keypad: keys 1..9 are its first nine children.
    auto keypad = ui::Group(play, "keypad");
    keypad.go->rect = {};
    keypad.Size(1000, 130).Pos(0, -760);
    auto* kb = keypad.go->AddComponent<Core::KeyBoardManager>();
    for (int d = 1; d <= 9; ++d) {
        auto key = ui::Btn(keypad, "key" + std::to_string(d), "KeyBoardManager.OnNumberClick:" + std::to_string(d),
                           Call(kb, [d](Core::KeyBoardManager& k) { k.OnNumberClick(d); }), Color::White())
                       .Size(100, 124)
                       .Pos(-448 + 112 * static_cast<float>(d - 1), 0)
                       .Round(24);
        key.Caption(std::to_string(d), 60, Color::Rgb(kInk));
    }

    // The background chooser: time stands still while it is open.
    auto holder = ui::Panel(play, "bgHolder", Color::Rgb(0x000000, 0.6f));
    auto panel = Box(holder, "box", 900, 620, 0xFFF8E7);
    Title(panel, "bgTitle", "Background", 220, 60, kInk);
    // Light papers only: the page's title, clock and grid are dark ink.
    const char* backgrounds[] = {"bg/sudoku", "bg/sudoku/mint", "bg/sudoku/peach", "bg/sudoku/lilac"};
    for (int i = 0; i < 4; ++i) {
        const std::string sprite = backgrounds[i];
        Button(panel, "bg" + std::to_string(i), "GamePlay.ChangeBg:" + std::to_string(i), Call(gp, [sprite](GamePlay& g) { g.ChangeBg(sprite); }), "",
               -315 + 210 * static_cast<float>(i), 20, 180, 300, kInk, sprite);
    }
    Button(panel, "closeBg", "GamePlay.ToggleBgHolder", Call(gp, [](GamePlay& g) { g.ToggleBgHolder(false); }), "Close", 0, -220, 320, 100,
           kBlue);
    // While open, the chooser is the window a back press closes.
    Project::Scripts::Screens::BackKey::Register(*holder.go, Call(gp, [](GamePlay& g) { g.ToggleBgHolder(false); }));
    holder.go->SetActive(false);
    gp->bgHolder = Ref<GameObject>(holder.go);

    auto timerObj = GameObject::Create("timer", screens->parent());
    auto* timer = timerObj->AddComponent<Timer>();
    timer->timerTxt = Ref<Text>(clock.text());
    sm->timer = Ref<Timer>(timer);
}

void BuildEndScreens(GameObject* screens, ScreenManager* sm) {
    auto* pause = FullScreen<Pause>(screens, "Pause", 0x22324A);
    // The pause's own card, drawn first so the title, clock and buttons sit on it.
    Box(&pause->gameObject(), "panel", 820, 860, 0x34496E, 0, 110).Round(48).NoRaycast();
    Title(&pause->gameObject(), "pausedTitle", "Paused", 420, 96);
    auto pauseTime = ui::Label(&pause->gameObject(), "timerTxt", "00:00", 72);
    pauseTime.Size(400, 120).Pos(0, 240);
    pause->timerTxt = Ref<Text>(pauseTime.text());
    pause->_timer = sm->timer;
    Button(&pause->gameObject(), "resumeButton", "Pause.OnBack", Call(pause, [](Pause& p) { p.OnBack(); }), "Resume", 0, 0, 520, 140, kGreen);
    Button(&pause->gameObject(), "exitButton", "Pause.OnExitClicked", Call(pause, [](Pause& p) { p.OnExitClicked(); }), "Exit", 0, -200, 520,
           140, kRed);

    auto* win = FullScreen<Win>(screens, "Win", 0x1B5E20);
    Title(&win->gameObject(), "winTitle", "Puzzle Solved!", 480, 96);
    auto winTime = ui::Label(&win->gameObject(), "timerTxt", "00:00", 72);
    winTime.Size(400, 120).Pos(0, 300);
    win->timerTxt = Ref<Text>(winTime.text());
    Button(&win->gameObject(), "restartButton", "Win.OnRestartClicked", Call(win, [](Win& w) { w.OnRestartClicked(); }), "New Game", 0, 40, 520,
           140, kBlue);
    Button(&win->gameObject(), "rateButton", "Win.RateUs", Call(win, [](Win& w) { w.RateUs(); }), "Rate Us", 0, -150, 520, 140, kOrange);
    Button(&win->gameObject(), "homeButton", "Win.OnBack", Call(win, [](Win& w) { w.OnBack(); }), "Home", 0, -340, 520, 140, kInk);

    auto* over = FullScreen<GameOver>(screens, "GameOver", 0x4A1C1C);
    Title(&over->gameObject(), "gameOverTitle", "Game Over", 480, 96);
    auto overText = ui::Label(&over->gameObject(), "gameOverTxt", "", 56);
    overText.Size(900, 100).Pos(0, 300);
    over->gameOverTxt = Ref<Text>(overText.text());
    Button(&over->gameObject(), "continueButton", "GameOver.ContinueWithAd", Call(over, [](GameOver& g) { g.ContinueWithAd(); }),
           "Continue (Watch Ad)", 0, 40, 640, 140, kGreen);
    Button(&over->gameObject(), "restartButton", "GameOver.Restart", Call(over, [](GameOver& g) { g.Restart(); }), "Restart", 0, -150, 520, 140,
           kBlue);
    Button(&over->gameObject(), "homeButton", "GameOver.OnBack", Call(over, [](GameOver& g) { g.OnBack(); }), "Home", 0, -340, 520, 140, kInk);

    auto* menu = FullScreen<MainMenu>(screens, "MainMenu", 0x22324A, 1);
    auto rays = ui::Picture(&menu->gameObject(), "rays", "fx/sparkle", 900, 900);
    rays.Pos(0, 300);
    menu->rays = Ref<GameObject>(rays.go);
    Title(&menu->gameObject(), "menuTitle", "Sudoku", 300, 110);
    Button(&menu->gameObject(), "classicButton", "MainMenu.OnClassicModeClicked", Call(menu, [](MainMenu& m) { m.OnClassicModeClicked(); }),
           "Classic", 0, -200, 520, 140, kGreen);
    Button(&menu->gameObject(), "homeButton", "MainMenu.OnHomeClicked", Call(menu, [](MainMenu& m) { m.OnHomeClicked(); }), "Home", 0, -400,
           520, 140, kInk);
}

}  // namespace

void BuildScreens(GameObject* canvas, ScreenManager* sm, Core::LevelManager* level, SpriteRenderer* background) {
    auto screens = ui::Group(canvas, "screens");
    BuildPlayScreen(screens, sm, level, background);
    BuildEndScreens(screens, sm);

    // Belongs to the canvas and not to the screens group, so it is independent of the screen
    // shown, and it is created after them.
    auto overlay = ui::Panel(canvas, "loading", Color::Rgb(0x000000, 0.55f));
    Title(overlay, "loadingText", "Loading...", 0, 64);
    auto* loading = overlay.go->AddComponent<Loading>();
    // Switched off directly, which agrees with isLoadingShown starting as false; later changes go
    // through ToggleLoading so that the flag and the object stay equal.
    overlay.go->SetActive(false);
    sm->loading = Ref<Loading>(loading);
}

}  // namespace Project::Games::Sudoku::Scripts::Screens
