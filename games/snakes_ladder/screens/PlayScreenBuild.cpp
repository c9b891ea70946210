#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/ui/Build.h"
#include "games/dice_race/RollKey.h"
#include "games/snakes_ladder/core/PlayerManager.h"
#include "games/snakes_ladder/entity/Dice.h"
#include "games/snakes_ladder/entity/Timer.h"
#include "games/snakes_ladder/screens/BuildKit.h"
#include "games/snakes_ladder/screens/GamePlay.h"
#include "games/snakes_ladder/screens/PausePanels.h"
#include "games/snakes_ladder/screens/ScreensBuild.h"

namespace Snakes_Ladder::Scripts::Screens {

using namespace engine;
using namespace Kit;

namespace {
// Indexed by seat like kCorners, so both tables need an entry for each of PlayerManager::kSeats.
constexpr unsigned kSeatColors[] = {0xD84343, 0x3F7CF4, 0x43A047, 0xF2B705};

// Where each seat's corner is: seat 0 bottom left, 1 top right, 2 top left, 3 bottom right.
struct Corner {
    // The parent's corner as fractions, 0 for left or bottom and 1 for right or top.
    Vector2 anchor;
    // Offset from that corner, pointing into the screen: right corners have a negative x and top
    // corners a negative y, as in {-200, -280} for seat 1.
    Vector2 pos;
};
constexpr Corner kCorners[] = {{{0, 0}, {200, 235}}, {{1, 1}, {-200, -280}}, {{0, 1}, {200, -280}}, {{1, 0}, {-200, 235}}};

void BuildSeat(GameObject* play, GamePlay* gp, Core::PlayerManager* pm, ScreenManager* sm, int seat) {
    const auto s = static_cast<size_t>(seat);
    const Corner& c = kCorners[seat];
    auto group = ui::Group(play, "seat" + std::to_string(seat));
    group.go->rect = {};
    group.Anchor(c.anchor.x, c.anchor.y).Size(400, 300).Pos(c.pos.x, c.pos.y);

    auto highlight = ui::Panel(group, "highlight" + std::to_string(seat), Color::Rgb(kGold)).Round(34).NoRaycast();
    highlight.go->rect = {};
    highlight.Size(320, 122).Pos(0, 80);
    auto* pulse = highlight.go->AddComponent<Animator>();
    pulse->AddState("Pulse", Pulse(Ref<GameObject>(highlight.go), 0.05f, 0.8f));
    pulse->Play("Pulse");

    auto profile = ui::Panel(group, "profile" + std::to_string(seat), Color::Rgb(kSeatColors[seat])).Round(28).NoRaycast();
    profile.go->rect = {};
    profile.Size(300, 100).Pos(0, 80);
    ui::Picture(profile, "token", "token/" + std::to_string(seat), 70, 70).Anchor(0, 0.5f).Pos(50, 0);
    auto name = ui::Label(profile, "playerName" + std::to_string(seat), "", 44);
    name.Size(200, 90).Pos(45, 0);
    name.text()->bold = true;
    name.text()->bestFit = true;
    name.text()->wrap = false;  // a long name shrinks on its line, never breaks in two
    name.text()->minSize = 24;
    gp->playerProfileText.emplace_back(name.text());

    auto holder = ui::Panel(group, "diceHolder" + std::to_string(seat), Color::Rgb(kGreen)).NoRaycast();
    holder.go->rect = {};
    holder.Size(170, 170).Pos(seat % 3 == 0 ? 95.f : -95.f, -60);
    Image* ring = holder.image();
    ring->type = Image::Type::Filled;
    ring->fillMethod = Image::FillMethod::Radial360;
    ring->sprite = "token/ring";
    auto* timer = holder.go->AddComponent<Entity::Timer>();
    timer->fillBar = Ref<Image>(ring);
    timer->seat = seat;
    Ref<Core::PlayerManager> seats(pm);
    Ref<ScreenManager> manager(sm);
    timer->frameSource = [seats, manager] {
        DiceRace::TimerFrame frame;
        frame.anyTokenPlaying = false;
        if (auto* p = seats.get()) frame = p->TimerFrame();
        frame.draining = manager && manager->isInfoPanelShown;
        return frame;
    };
    timer->OnTimeUp.AddListener([seats](int s) {
        if (auto* p = seats.get()) p->TurnRanOut(s);
    });

    auto die = ui::Btn(holder, "dice" + std::to_string(seat), "Dice.OnDiceClicked", nullptr, Color::White(), "dice/neutral").Size(120, 120);
    auto* dice = die.go->AddComponent<Entity::Dice>();
    dice->seat = seat;
    dice->count = seat == 0 ? 1 : 0;
    dice->_diceImage = Ref<Image>(die.image());
    dice->diceAnimator = Ref<Animator>(die.go->AddComponent<Animator>());
    Ref<Entity::Dice> dref(dice);
    die.button()->onClick.RemoveAllListeners();
    die.button()->Bind("Dice.OnDiceClicked", [dref] {
        if (auto* d = dref.get()) d->OnDiceClicked();
    });

    if (seat < 2) {
        auto avatar = ui::Picture(group, seat == 0 ? "playerAvatar" : "opponentAvatar", "avatar/1", 120, 120)
                          .Pos(seat == 0 ? -110.f : 110.f, -60);
        (seat == 0 ? gp->playerAvatar : gp->opponentAvatar) = Ref<Image>(avatar.image());
        auto row = ui::Group(group, seat == 0 ? "autoCheckValidity" : "autoCheckValidity2");
        row.go->rect = {};
        row.Size(300, 50).Pos(0, seat == 0 ? -175.f : 160.f);
        (seat == 0 ? gp->autoCheckValidity : gp->autoCheckValidity2) = Ref<GameObject>(row.go);
        for (int i = 0; i < 4; ++i) {
            auto dot = ui::Panel(row, "validator" + std::to_string(i), gp->greenValidator).Round(20).NoRaycast();
            dot.go->rect = {};
            dot.Size(40, 40).Pos(-105.f + 70.f * static_cast<float>(i), 0);
            gp->validators[s][static_cast<size_t>(i)] = Ref<Image>(dot.image());
        }
    }
    if (pm) {
        pm->dices[s] = Ref<Entity::Dice>(dice);
        pm->diceHolders[s] = Ref<GameObject>(holder.go);
        pm->profileHolderAnim[s] = Ref<GameObject>(highlight.go);
        pm->playerProfile[s] = Ref<GameObject>(group.go);
    }
}

// The order of the texts fixes the order in infoImages: index 0 is the classic card and index 1
// the adder card. Both lie at the same spot in the centre, so showing both would stack them.
void BuildRulesCards(GameObject* play, GamePlay* gp) {
    const char* texts[] = {"Classic\nFirst to reach square 100 wins.\nLadders up, snakes and slides down.",
                           "Adder\nDon't hurry! The first to reach square 100 ranks last;\nthe one who stays longest wins."};
    for (int i = 0; i < 2; ++i) {
        auto card = ui::Panel(play, "rulesCard" + std::to_string(i), Color::Rgb(kPanel, 0.95f)).Round(40);
        card.go->rect = {};
        card.Size(880, 380).Pos(0, 0);
        auto t = ui::Label(card, "text", texts[i], 48, Color::Rgb(kInk));
        t.Fill(30);
        gp->infoImages.emplace_back(card.go);
        card.Active(false);
    }
}

void BuildPausePanel(GameObject* play, GamePlay* gp) {
    ui::Node box;
    auto panel = Modal(play, "pausePanel", 820, 900, &box);
    // Sits on the panel's own object, so switching the panel on and off is what triggers
    // PauseScreen's OnEnable and OnDisable.
    auto* pause = panel.go->AddComponent<PauseScreen>();
    auto title = Title(box, "pauseTitle", "Paused", 330, 76, kInk);
    gp->pauseTitle = Ref<GameObject>(title.go);
    Button(box, "resumeButton", "PauseScreen.OnContinue", Call(pause, [](PauseScreen& p) { p.OnContinue(); }), "Resume", 0, 130, 520, 140, kGreen);
    auto sound = Button(box, "soundButton", "PauseScreen.ToggleSound", Call(pause, [](PauseScreen& p) { p.ToggleSound(); }), "", 0, -50, 160, 160,
                        kBlue);
    // Both icons lie at the same place on the button. PauseScreen shows one at a time and reads
    // soundOn's active flag as the current state, so that Ref has to be set.
    pause->soundOn = Ref<GameObject>(ui::Picture(sound, "soundOn", "icon/sound_on", 110, 110).go);
    pause->soundOff = Ref<GameObject>(ui::Picture(sound, "soundOff", "icon/sound_off", 110, 110).go);
    Button(box, "leaveButton", "PauseScreen.OnBack", Call(pause, [](PauseScreen& p) { p.OnBack(); }), "Leave Match", 0, -260, 520, 140, kRed);
    gp->pausePanel = Ref<GameObject>(panel.go);
    panel.Active(false);
}

// Builds two separate panels: the notice that the match goes on, whose buttons call GamePlay
// directly, and the quit question, which has its own Quit component. Each gets its own box node,
// since Modal fills in the one it is given.
void BuildOnlinePanels(GameObject* play, GamePlay* gp) {
    ui::Node box;
    auto online = Modal(play, "onlinePause", 860, 760, &box);
    Title(box, "title", "Match In Progress", 250, 64, kInk);
    ui::Label(box, "text", "Your opponent keeps playing while you are away.", 44, Color::Rgb(kInk)).Pos(0, 80).Size(760, 160);
    Button(box, "resumeButton", "GamePlay.OnlinePauseClose", Call(gp, [](GamePlay& g) { g.OnlinePauseClose(); }), "Resume", 0, -110, 520, 140,
           kGreen);
    Button(box, "quitButton", "GamePlay.OnlinePauseExit", Call(gp, [](GamePlay& g) { g.OnlinePauseExit(); }), "Quit Match", 0, -280, 520, 140,
           kRed);
    gp->onlinePause = Ref<GameObject>(online.go);
    online.Active(false);

    ui::Node qbox;
    auto quit = Modal(play, "quitPanel", 860, 700, &qbox);
    // On the panel's own object, because both Quit handlers close the panel by deactivating
    // gameObject().
    auto* q = quit.go->AddComponent<Quit>();
    Title(qbox, "title", "Leave The Match?", 230, 64, kInk);
    ui::Label(qbox, "text", "Your entry fee will not be returned.", 44, Color::Rgb(kInk)).Pos(0, 80).Size(760, 120);
    Button(qbox, "stayButton", "Quit.OnContinue", Call(q, [](Quit& x) { x.OnContinue(); }), "Stay", -190, -200, 320, 140, kGreen);
    Button(qbox, "leaveButton", "Quit.OnBack", Call(q, [](Quit& x) { x.OnBack(); }), "Leave", 190, -200, 320, 140, kRed);
    gp->quitPanel = Ref<GameObject>(quit.go);
    quit.Active(false);
}
}  // namespace

void BuildPlayScreen(GameObject* screens, const SceneParts& parts) {
    // No backdrop: the board and the tokens are drawn in the world behind this screen.
    auto play = ui::Group(screens, "GamePlay");
    auto* gp = play.go->AddComponent<GamePlay>();
    DiceRace::AddRollKey(*play.go);
    for (int seat = 0; seat < Core::PlayerManager::kSeats; ++seat) BuildSeat(play, gp, parts.players, parts.screens, seat);
    Ref<GamePlay> screen(gp);
    parts.players->OnMissedMove.AddListener([screen](int index, int seat) {
        if (auto* g = screen.get()) g->ApplyMissedMove(index, seat);
    });
    auto pauseBtn = Button(play, "pauseButton", "GamePlay.OnPauseClicked", Call(gp, [](GamePlay& g) { g.OnPauseClicked(); }), "", 0, 0, 130, 130,
                           0x2E4A38);
    pauseBtn.Anchor(0.5f, 1).Pos(0, -95);
    ui::Picture(pauseBtn, "pauseIcon", "icon/pause", 90, 90);
    BuildRulesCards(play, gp);
    BuildPausePanel(play, gp);
    BuildOnlinePanels(play, gp);
}

}  // namespace Snakes_Ladder::Scripts::Screens
