#include <cmath>
#include <map>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "games/dice_race/RollKey.h"
#include "games/wickora/core/LevelManager.h"
#include "games/wickora/core/PlayerManager.h"
#include "games/wickora/entity/BoardAnims.h"
#include "games/wickora/entity/CrickTimer.h"
#include "games/wickora/entity/Dice.h"
#include "games/wickora/rules/BoardScroll.h"
#include "games/wickora/rules/EventTable.h"
#include "games/wickora/rules/Selection.h"
#include "games/wickora/screens/BuildKit.h"
#include "games/wickora/screens/GamePlay.h"
#include "games/wickora/screens/Pause.h"
#include "games/wickora/screens/ScreenManager.h"
#include "games/wickora/screens/ScreensBuild.h"

namespace Wickora::Scripts::Screens {

using namespace engine;
using namespace Kit;
using Project::Games::Wickora::Scripts::CrickTimer;

namespace {

constexpr float kBoardY = 20;        // centre of the board's window
constexpr float kPopupSeconds = 1.0f;  // each event popup, then its text
constexpr float kTextSeconds = 1.2f;
// Indexed by player; the name panel and the dice holder share the colour.
constexpr unsigned kPlayerColors[] = {0xD84343, 0x1E88E5};

std::string Upper(std::string s) {
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The captions of the popups and text animations, from the event each one shows.
std::string PopupCaption(int popup) {
    // This popup has a fixed caption and is answered before the event table is searched.
    if (popup == 21) return "200 RUNS!";
    // The first event using the popup decides its caption, so events sharing a popup share the
    // words too. An event named "wide" would give "WIDE!", unless its kind is Out, which gives
    // "OUT!".
    for (const Rules::CellEvent& e : Rules::EventTable())
        if (e.popup == popup) return e.kind == Rules::EventKind::Out ? "OUT!" : Upper(e.name) + "!";
    return "";
}

std::string TextCaption(int text) {
    for (const Rules::CellEvent& e : Rules::EventTable()) {
        if (e.text != text) continue;
        std::string name = e.name;
        // Only the first letter is raised, since the name opens a sentence here.
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        switch (e.kind) {
            case Rules::EventKind::Out: return name + " - the batter is out!";
            case Rules::EventKind::ExtraRuns: return name + " - extra runs!";
            case Rules::EventKind::Hundred: return "What a knock - a hundred runs!";
        }
    }
    return "";
}

// A popup grows in and settles; its end-of-clip event reports the end.
template <class TEnd>
Animator::State Clip(Ref<GameObject> obj, float length, bool grow, Ref<TEnd> end) {
    Animator::State st;
    st.length = length;
    // The clip holds a reference to the object and checks it on every sample, so a clip outliving
    // its object does nothing.
    st.sample = [obj, grow](float t) {
        GameObject* o = obj.get();
        if (!o) return;
        if (grow) {
            // The scale climbs from 0.3 at t = 0 to 1.08 at t = 0.3, then eases back to 1 by about
            // t = 0.63 and stays there. Both branches give 1.08 at 0.3; changing one without the
            // other makes the popup jump.
            const float s = t < 0.3f ? 0.3f + 2.6f * t : 1.08f - 0.08f * std::min(1.0f, (t - 0.3f) * 3);
            o->rect.localScale = {s, s, 1};
        } else {
            // Slides in from the right: x is 500 at t = 0, 250 at 0.1 and 0 from 0.2 on. The
            // vertical position is left alone.
            o->rect.anchoredPosition.x = t < 0.2f ? (0.2f - t) * 2500 : 0;
        }
    };
    // Placed at the clip's full length, so the end is reported once the motion is over. TEnd must
    // offer DetectAnimationEnd.
    st.events.push_back({length, "DetectAnimationEnd", [end] {
                             if (auto* e = end.get()) e->DetectAnimationEnd();
                         }});
    return st;
}

void BuildEventAnimations(GameObject* play, Core::LevelManager* lm) {
    // Collects the state names each popup and text must be able to play. Events may share an
    // index, and the sets keep a state that occurs twice from being added twice.
    std::map<int, std::set<std::string>> popupStates, textStates;
    for (const Rules::CellEvent& e : Rules::EventTable()) {
        popupStates[e.popup].insert(e.popupState);
        textStates[e.text].insert(e.textState);
    }
    // The finish popups of the two game types come from outside the event table, so their states
    // are added here; otherwise their animators would lack them.
    for (int type = 0; type < 2; ++type) {
        const Rules::FinishPopup f = Rules::FinishPopupOf(type);
        popupStates[f.popup].insert(f.state);
    }
    auto patch = ui::Panel(play, "patchImage", Color::Rgb(0x000000, 0.5f));
    patch.go->rect = {};
    patch.Size(1080, Rules::kViewportHeight).Pos(0, kBoardY);
    patch.Active(false);
    if (lm) lm->patchImage = Ref<GameObject>(patch.go);

    for (int i = 0; i < Rules::kPopupCount; ++i) {
        auto pop = Box(play, "Popup_" + std::to_string(i), kGold, 760, 300, 0, kBoardY + 120);
        pop.Round(60).NoRaycast();
        ui::Label(pop, "caption", PopupCaption(i), 96, Color::Rgb(0x6A1B09)).Fill(20).text()->bold = true;
        auto* end = pop.go->AddComponent<Entity::BoardPopupAnim>();
        // Tells the end handler which popup it belongs to; the same number is in the object's
        // name.
        end->index = i;
        auto* anim = pop.go->AddComponent<Animator>();
        // An index that no event uses yields an empty set, so that popup gets an animator without
        // states.
        for (const std::string& state : popupStates[i]) anim->AddState(state, Clip(Ref<GameObject>(pop.go), kPopupSeconds, true, Ref(end)));
        pop.Active(false);
        // Appended in index order, so the position in the list equals the popup's index as long as
        // the list starts out empty. The texts below follow the same rule.
        if (lm) lm->boardPopupAnim.emplace_back(pop.go);
    }
    for (int i = 0; i < Rules::kTextCount; ++i) {
        auto text = Box(play, "Text_" + std::to_string(i), 0x0B140E, 1000, 170, 0, kBoardY - 200, 0.9f);
        text.Round(40).NoRaycast();
        ui::Label(text, "caption", TextCaption(i), 56, Color::Rgb(kGold)).Fill(16);
        auto* end = text.go->AddComponent<Entity::BoardTextAnim>();
        end->index = i;
        auto* anim = text.go->AddComponent<Animator>();
        // Texts use the sliding form of the clip and run a little longer than the popups.
        for (const std::string& state : textStates[i]) anim->AddState(state, Clip(Ref<GameObject>(text.go), kTextSeconds, false, Ref(end)));
        text.Active(false);
        if (lm) lm->boardTextAnims.emplace_back(text.go);
    }
}

// The board's window: the board instance goes under gridHolder, the tokens start in homeTransform.
void BuildBoardView(GameObject* play, Core::PlayerManager* pm) {
    auto view = Box(play, "BoardView", 0x2E7D32, 1080, Rules::kViewportHeight, 0, kBoardY, 0.55f);
    view.NoRaycast();
    // Clips the board to the window, so parts of it that reach beyond the viewport stay hidden.
    view.go->AddComponent<RectMask2D>();
    auto holder = ui::Group(view, "gridHolder");
    // A sibling of gridHolder and not its child, so moving the holder does not carry the home box
    // along.
    auto home = Box(view, "homeTransform", 0x0B140E, 220, 96, 0, 0, 0.35f);
    home.Anchor(0, 0).Pos(140, 52).Round(40).NoRaycast();
    if (!pm) return;
    pm->gridHolder = Ref<GameObject>(holder.go);
    pm->homeTransform = Ref<GameObject>(home.go);
    // Offsets for the two tokens: in a box 220 wide, -55 and 55 are the middles of its left and
    // right halves.
    pm->initialPlayerPosition = {Vector2{-55, 0}, Vector2{55, 0}};
}

void BuildPlayerPanel(GameObject* play, GamePlay* gp, Core::PlayerManager* pm, int i) {
    const float x = i == 0 ? -280.f : 280.f;
    // The gold frame is 30 larger than the panel in both directions, leaving a rim of 15. The
    // panel is its sibling, so the pulse scales the frame without moving the name or the flag.
    auto frame = Box(play, "profileHolderAnim" + std::to_string(i + 1), kGold, 480, 150, x, 820);
    frame.Round(40).NoRaycast();
    frame.go->AddComponent<Animator>()->AddState("Pulse", Pulse(Ref<GameObject>(frame.go), 0.04f, 0.8f));
    frame.go->GetComponent<Animator>()->Play("Pulse");
    auto panel = Box(play, "playerPanel" + std::to_string(i + 1), kPlayerColors[i], 450, 120, x, 820);
    panel.Round(34).NoRaycast();
    auto flag = ui::Picture(panel, i == 0 ? "flag1" : "flag2", "flag/India", 110, 74).Anchor(0, 0.5f).Pos(70, 0);
    (i == 0 ? gp->flag1 : gp->flag2) = Ref<Image>(flag.image());
    auto name = ui::Label(panel, "playerUIText" + std::to_string(i + 1), "", 44);
    name.Size(300, 100).Pos(55, 0);
    name.text()->bold = true;
    // Lets a long name shrink to fit its box, but not below size 24.
    name.text()->bestFit = true;
    name.text()->minSize = 24;
    // Appended, so the panels must be built in player order for the index to match the player.
    gp->playerUIText.emplace_back(name.text());
    if (pm) pm->profileHolderAnim[static_cast<size_t>(i)] = Ref<GameObject>(frame.go);
}

// Builds one player's die inside a pulsing holder, with a ring around it for the turn timer. It
// returns the timer because the ScreenManager, which is not passed in here, needs it.
CrickTimer* BuildDice(GameObject* play, Core::PlayerManager* pm, int i) {
    const float x = i == 0 ? -300.f : 300.f;
    auto holder = Box(play, "diceHolder" + std::to_string(i + 1), kPlayerColors[i], 230, 230, x, -800, 0.35f);
    holder.Round(115).NoRaycast();
    auto* idle = holder.go->AddComponent<Animator>();
    idle->AddState("Idle", Pulse(Ref<GameObject>(holder.go), 0.03f, 1.2f));
    idle->Play("Idle");
    auto timerObj = ui::Group(holder, "timer" + std::to_string(i + 1));
    auto fill = ui::Picture(timerObj, "fillBar", "token/ring", 220, 220);
    Image* ring = fill.image();
    // A radial fill lets the timer show its progress by changing how much of the ring is drawn.
    ring->type = Image::Type::Filled;
    ring->fillMethod = Image::FillMethod::Radial360;
    ring->color = Color::Rgb(kGold);
    auto* timer = timerObj.go->AddComponent<CrickTimer>();
    timer->fillBar = Ref<Image>(ring);

    auto die = ui::Btn(holder, "dice" + std::to_string(i + 1), "Dice.OnDiceClicked", nullptr, Color::White(), "dice/neutral").Size(140, 140);
    auto* dice = die.go->AddComponent<Entity::Dice>();
    dice->count = i == 0 ? 1 : 0;
    dice->token = i;
    dice->_diceImage = Ref<Image>(die.image());
    dice->diceAnimator = Ref<Animator>(die.go->AddComponent<Animator>());
    dice->_parentAnimator = Ref<Animator>(idle);
    // The button has to exist before the Dice component can be added to it, so it is created
    // without a handler. The real one is bound here after clearing the listeners, leaving a single
    // call per click.
    die.button()->onClick.RemoveAllListeners();
    die.button()->Bind("Dice.OnDiceClicked", [d = Ref<Entity::Dice>(dice)] {
        if (auto* x = d.get()) x->OnDiceClicked();
    });
    if (pm) pm->dices[static_cast<size_t>(i)] = Ref<Entity::Dice>(dice);
    // Hides the die and the timer with it, as both are children of the holder.
    holder.Active(false);
    return timer;
}

// Builds two separate panels. The first carries the Pause component, which stops time in
// pass-and-play; the online one has none, so opening it leaves the match running, and its buttons
// go to GamePlay.
void BuildPausePanels(GameObject* play, GamePlay* gp, ScreenManager* sm) {
    ui::Node box;
    auto pause = Modal(play, "pauseScreen", 820, 760, &box);
    auto* p = pause.go->AddComponent<Pause>();
    Title(box, "title", "Paused", 250, 76, kInk);
    Button(box, "continueButton", "Pause.OnContinue", Call(p, [](Pause& x) { x.OnContinue(); }), "Continue", 0, 40, 520, 140, kGreen);
    Button(box, "leaveButton", "Pause.OnBack", Call(p, [](Pause& x) { x.OnBack(); }), "Leave Match", 0, -180, 520, 140, kRed);
    pause.Active(false);
    if (sm) sm->pauseScreen = Ref<GameObject>(pause.go);

    ui::Node obox;
    auto online = Modal(play, "onlinePause", 860, 760, &obox);
    Title(obox, "title", "Match In Progress", 250, 64, kInk);
    ui::Label(obox, "text", "Your opponent keeps playing while you are away.", 44, Color::Rgb(kInk)).Pos(0, 80).Size(760, 160);
    Button(obox, "resumeButton", "GamePlay.OnOnlineClose", Call(gp, [](GamePlay& g) { g.OnOnlineClose(); }), "Resume", 0, -110, 520, 140, kGreen);
    Button(obox, "quitButton", "GamePlay.OnOnlineExit", Call(gp, [](GamePlay& g) { g.OnOnlineExit(); }), "Quit Match", 0, -280, 520, 140, kRed);
    online.Active(false);
    gp->onlinePause = Ref<GameObject>(online.go);
}

}  // namespace

void BuildPlayScreen(GameObject* screens, const SceneParts& parts) {
    auto play = Backdrop(screens, "GamePlay");
    auto* gp = play.go->AddComponent<GamePlay>();
    DiceRace::AddRollKey(*play.go);
    for (int i = 0; i < Rules::kFlagCount; ++i) gp->flags.push_back(std::string("flag/") + Rules::FlagTeam(i));
    BuildBoardView(play, parts.players);
    for (int i = 0; i < 2; ++i) BuildPlayerPanel(play, gp, parts.players, i);
    CrickTimer* t1 = BuildDice(play, parts.players, 0);
    CrickTimer* t2 = BuildDice(play, parts.players, 1);
    if (parts.screens) {
        parts.screens->timer1 = Ref<CrickTimer>(t1);
        parts.screens->timer2 = Ref<CrickTimer>(t2);
    }
    auto preview = ui::Group(play, "profileTransform");
    preview.go->rect = {};
    preview.Size(120, 120).Pos(0, -800);
    auto pic = ui::Picture(preview, "profileImage", "C_Default_Puck", 110, 110);
    gp->profileImage = Ref<Image>(pic.image());
    gp->profileTransform = Ref<GameObject>(preview.go);
    if (parts.players) gp->profileSprites = parts.players->puckIAPSprites;

    auto pauseBtn = Button(play, "pauseIcon", "GamePlay.OnBack", Call(gp, [](GamePlay& g) { g.OnBack(); }), "", 0, 820, 130, 130, 0x2E4A38);
    ui::Picture(pauseBtn, "icon", "icon/pause", 90, 90);
    if (parts.screens) parts.screens->pauseIcon = Ref<GameObject>(pauseBtn.go);
    BuildEventAnimations(play, parts.level);
    BuildPausePanels(play, gp, parts.screens);
}

}  // namespace Wickora::Scripts::Screens
